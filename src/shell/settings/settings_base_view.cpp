/*
 * Connects the switches to the audio and vibration settings and reports each change. Music differs
 * from the other three because switching it must also act on the track. A separate path counts
 * taps on a hidden button: enough of them ask for a key, and after the right key a few more open
 * the debug overlay.
 */
#include "shell/settings/settings_base_view.h"

#include "devtools/overlay/debugger.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/audio/screw_vibrate_controller.h"
#include "foundation/config/remote_config_cache.h"
#include "shell/settings/keyboard_prompt.h"
#include "shell/settings/settings_switcher.h"

namespace nuvora {
namespace {

/// On the hidden button: before the key is asked for, and after it has been accepted.
constexpr int kTapsToAsk = 15;
constexpr int kTapsToOpen = 5;

const char* SwitchResult(bool on) { return on ? "open" : "close"; }

}  // namespace

NV_REGISTER(SettingsBaseView)

void SettingsBaseView::InitView() {
    // Covers the switches that only store a setting and report it.
    const auto plain = [](SettingsSwitcher& switcher, const char* name, bool isOn, void (*set)(bool)) {
        switcher.Init(isOn, [=](bool on) {
            set(on);
            ClickPage(name, SwitchResult(on), viewName);
        });
    };
    plain(*_soundSwitcher, "sound", ScrewAudioPlayer::CanPlaySound(), ScrewAudioPlayer::SetCanPlaySound);
    plain(*_voiceSwitcher, "voice", ScrewAudioPlayer::CanPlayVoice(), ScrewAudioPlayer::SetCanPlayVoice);
    plain(*_vibrateSwitcher, "vibration", ScrewVibrateController::CanVibrate(), ScrewVibrateController::SetCanVibrate);
    // Read once as the popup opens, so later switching does not alter which pair of calls
    // SwitchMusic uses.
    const bool musicWasOn = ScrewAudioPlayer::CanPlayBGM();
    _bgmSwitcher->Init(musicWasOn, [musicWasOn](bool on) { SwitchMusic(on, musicWasOn); });
}

// Music that was playing as the popup opened goes on from where it was; otherwise it starts afresh.
void SettingsBaseView::SwitchMusic(bool on, bool wasOn) {
    ScrewAudioPlayer::SetCanPlayBGM(on);
    ClickPage("music", SwitchResult(on), viewName);
    // Music on at opening is paused and resumed; music off at opening is played and stopped.
    if (wasOn) return on ? ScrewAudioPlayer::ResumeBGM() : ScrewAudioPlayer::PauseBGM();
    on ? ScrewAudioPlayer::PlayBGM() : ScrewAudioPlayer::StopBGM(true);
}

void SettingsBaseView::AddButtonListener() {
    // The handler is virtual, so a subclass that overrides it is called through this same
    // listener.
    _closeBtn->Clicked.Add(this, &SettingsBaseView::OnCloseBtnClicked);
    _debugButton->Clicked.Add(this, &SettingsBaseView::OnDebugBtnClicked);
}

void SettingsBaseView::OnCloseBtnClicked() {
    ClickPage("close", "success", viewName);
    Close();
}

void SettingsBaseView::OnDebugBtnClicked() {
    using DebuggerUtil::Debugger;
    ++_debugClickCount;
    // Once the overlay exists, a single tap is enough and no key is asked for.
    if (Debugger::IsInstantiated()) return Debugger::ShowEntry();
    // Fifteen taps open the prompt; with the key accepted, the fifth tap opens the overlay.
    if (_debugClickCount != (_isDebugKeyCorrect ? kTapsToOpen : kTapsToAsk)) return;
    _debugClickCount = 0;
    // Acceptance is used up here, so it holds for one opening.
    if (std::exchange(_isDebugKeyCorrect, false)) return Debugger::Show();
    KeyboardPrompt::Open(WhileAlive(this, [this](const std::string& text) { OnKeyEntered(text); }));
}

void SettingsBaseView::OnKeyEntered(const std::string& text) {
    const std::string& key = RemoteConfigCache::Live().debug_config.show_debug_key;
    // With no key configured nothing is accepted, not even an empty entry.
    if (key.empty() || text != key) return;
    // Starts the count again, so that taps made before the key was accepted do not count towards
    // the five.
    _debugClickCount = 0;
    _isDebugKeyCorrect = true;
}

}  // namespace nuvora
