/// What both settings popups have: the four switches, and the hidden button that unlocks the debug overlay.
#pragma once

#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class SettingsSwitcher;

class SettingsBaseView : public PopUpBaseView {
protected:
    // Shared by the subclasses, so clicks in either popup are reported under the same page.
    static constexpr const char* viewName = "setting";

    void InitView() override;
    void AddButtonListener() override;
    // Overridden where closing must do more, such as resuming the game.
    virtual void OnCloseBtnClicked();

private:
    // Takes the music's state at opening, which the switch's callback carries along, so no member
    // is needed.
    static void SwitchMusic(bool on, bool wasOn);
    void OnDebugBtnClicked();
    void OnKeyEntered(const std::string& text);

    Ref<Button> _closeBtn;
    Ref<SettingsSwitcher> _bgmSwitcher;
    Ref<SettingsSwitcher> _soundSwitcher;
    Ref<SettingsSwitcher> _vibrateSwitcher;
    Ref<SettingsSwitcher> _voiceSwitcher;
    Ref<Button> _debugButton;
    // Taps since the last reset; it serves both stages.
    int _debugClickCount = 0;
    // Chooses which of the two tap limits applies.
    bool _isDebugKeyCorrect = false;

    NV_COMPONENT(SettingsBaseView, PopUpBaseView, _closeBtn, _bgmSwitcher, _soundSwitcher, _vibrateSwitcher,
                 _voiceSwitcher, _debugButton)
};

}  // namespace nuvora
