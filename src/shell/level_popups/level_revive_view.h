/// The older popup that revives a lost level for coins, for an ad or with a bundle. Closing it costs no life.
#pragma once

#include "shell/level_popups/level_retry_view.h"

namespace nuvora {

class LevelReviveView final : public LevelRetryView {
private:
    void InitView() override;
    void AddButtonListener() override;
    void OnCloseClicked() override { Close(GiveUp); }

    Ref<Button> _freeReviveBtn;

    NV_COMPONENT(LevelReviveView, LevelRetryView, _freeReviveBtn)
};

}  // namespace nuvora
