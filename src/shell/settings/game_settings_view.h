/// The settings inside a level, which stands still behind them.
#pragma once

#include "shell/settings/settings_base_view.h"

namespace nuvora {

class GameSettingsView final : public SettingsBaseView {
private:
    void StartView() override;
    void AddButtonListener() override;
    void OnCloseBtnClicked() override;
    void OnContinueBtnClicked();
    void OnQuitBtnClicked();

    Ref<Button> _quitBtn;
    Ref<Button> _continueBtn;

    NV_COMPONENT(GameSettingsView, SettingsBaseView, _quitBtn, _continueBtn)
};

}  // namespace nuvora
