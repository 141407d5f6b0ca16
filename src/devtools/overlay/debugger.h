/// The debug overlay: a floating entry button, and the panel that it opens. Once the settings have created it, it stays
/// until the process ends.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nuvora {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace nuvora

namespace nuvora::DebuggerUtil {

class DebuggerConsole;
class DebuggerInfo;

class Debugger final : public Component {
public:
    static const Ref<Debugger>& Instance() { return _instance; }
    static bool IsInstantiated() { return static_cast<bool>(_instance); }
    /// Creates the overlay; the caller checks that there is none yet.
    static void Show();

    /// These three need the overlay to exist.
    static void ShowEntry();
    static void CloseView();
    static bool IsHide();

    /// Add a line to the Info and the BehaviorInfo tab; nothing without the overlay.
    static void ShowDebugInfo(std::string main, std::string sub);
    static void ShowBehaviorTrackInfo(std::string main, std::string sub);

    static void Debug_LastLevel() { StepLevel(-1); }
    static void Debug_NextLevel() { StepLevel(1); }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    static void StepLevel(int step);
    void AddButtonListeners();
    void AddTab(Toggle& toggle, Node& tab);
    void OnEntryClicked();
    void ShowProgress();
    void ShowSeverity();
    void CountFrame(float seconds);

    static inline Ref<Debugger> _instance;

    Ref<Node> _entryObj;
    Ref<Node> _viewObj;
    Ref<Button> _entryBtn;
    Ref<Button> _successBtn;
    Ref<Button> _retryBtn;
    Ref<Button> _hideBtn;
    Ref<Button> _closeBtn;
    Ref<Toggle> _consoleBtn;
    Ref<Toggle> _customBtn;
    Ref<Toggle> _infoBtn;
    Ref<Toggle> _behaviorInfoBtn;
    Ref<Image> _bg;
    Ref<Text> _fpsTxt;
    Ref<DebuggerConsole> _console;
    Ref<Node> _custom;
    Ref<DebuggerInfo> _info;
    Ref<DebuggerInfo> _behaviorInfo;
    Ref<Button> _btnLastLevel;
    Ref<Button> _btnNextLevel;
    Ref<Text> _tmpProgress;

    float _updateInterval = 1;
    float _currentFps = 0;
    int _frames = 0;
    float _accumulator = 0;
    float _timeLeft = 0;

    NV_COMPONENT(Debugger, Component, _entryObj, _viewObj, _entryBtn, _successBtn, _retryBtn, _hideBtn, _closeBtn,
                 _consoleBtn, _customBtn, _infoBtn, _behaviorInfoBtn, _bg, _fpsTxt, _console, _custom, _info,
                 _behaviorInfo, _btnLastLevel, _btnNextLevel, _tmpProgress, _updateInterval)
};

}  // namespace nuvora::DebuggerUtil
