/*
 * Runs the debug overlay: it switches between entry button and panel, shows the tabs, drives the
 * game's level flow and updates the frame rate and the severity colour. Show stores the single
 * instance that the static methods work on. The first frame prepares the tabs before it hooks the
 * buttons, and each later update reads the console's counts afresh.
 */
#include "devtools/overlay/debugger.h"

#include <fmt/core.h>

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "devtools/overlay/debugger_console.h"
#include "devtools/overlay/debugger_follow_finger.h"
#include "devtools/overlay/debugger_info.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/core/event_util.h"
#include "foundation/core/events.h"
#include "platform/time.h"

namespace nuvora::DebuggerUtil {
namespace {

constexpr float kPanelAlpha = 0.7f;

GamePlayController& Driver() { return GamePlayController::Instance(); }

}  // namespace

NV_REGISTER(Debugger)

void Debugger::Show() {
    _instance = Instantiate<Debugger>(Assets::Resource<Template>("Templates/Debug(Canvas).view"));
    if (_instance) Scene::Persist(_instance->GetNode());
}

void Debugger::ShowEntry() { _instance->_entryObj->SetActive(true); }

void Debugger::CloseView() {
    _instance->_viewObj->SetActive(false);
    ShowEntry();
}

// True as well while the panel is open, since opening it turns the entry off.
bool Debugger::IsHide() { return !_instance->_entryObj->Active(); }

void Debugger::ShowDebugInfo(std::string main, std::string sub) {
    if (_instance) _instance->_info->ShowDebugInfo(std::move(main), std::move(sub));
}

void Debugger::ShowBehaviorTrackInfo(std::string main, std::string sub) {
    if (_instance) _instance->_behaviorInfo->ShowDebugInfo(std::move(main), std::move(sub));
}

void Debugger::StepLevel(int step) {
    const GameDataController& data = GameDataController::Instance();
    const int index = data.CurrentLevelIndex() + step;
    // With 10 levels, a step of 1 from index 9 gives 10 and is ignored; there is no wrapping
    // round.
    if (index >= 0 && index < data.LevelCount()) Driver().PlaySpecificLevel(index);
}

void Debugger::OnFirstFrame() {
    _console->Init();
    _info->Init();
    _behaviorInfo->Init();
    AddTab(*_consoleBtn, _console->GetNode());
    AddTab(*_customBtn, *_custom);
    AddTab(*_infoBtn, _info->GetNode());
    AddTab(*_behaviorInfoBtn, _behaviorInfo->GetNode());
    CloseView();
    AddButtonListeners();
    EventUtil::Subscribe(Events::OnScrewDestroyed, this, &Debugger::ShowProgress);
}

void Debugger::AddTab(Toggle& toggle, Node& tab) {
    // The toggle reports only later changes, so its present state is applied by hand first.
    tab.SetActive(toggle.IsOn());
    toggle.ValueChanged.Add(&tab, &Node::SetActive);
}

void Debugger::AddButtonListeners() {
    _entryBtn->Clicked.Add(this, &Debugger::OnEntryClicked);
    _successBtn->Clicked.Add(this, [] { Driver().Debug_CompleteGame(); });
    _retryBtn->Clicked.Add(this, [] {
        if (Driver().IsInGame()) Driver().Restart();
    });
    _hideBtn->Clicked.Add(this, [this] { _entryObj->SetActive(false); });
    _closeBtn->Clicked.Add(this, CloseView);
    _btnLastLevel->Clicked.Add(this, Debug_LastLevel);
    _btnNextLevel->Clicked.Add(this, Debug_NextLevel);
}

void Debugger::OnEntryClicked() {
    // Clicks are dropped while the follower says that the button is not clickable.
    if (!_entryBtn->GetNode().Get<DebuggerFollowFinger>()->IsClickable) return;
    _entryObj->SetActive(false);
    _viewObj->SetActive(true);
}

void Debugger::ShowProgress() { _tmpProgress->SetText(std::to_string(Driver().GetProgressDebug())); }

void Debugger::OnUpdate() {
    ShowSeverity();
    CountFrame(Time::RealDelta());
}

void Debugger::ShowSeverity() {
    // Exceptions and asserts are counted as errors, so they turn the background red too. Clearing
    // the console brings back the plain colour.
    const LogType worst = _console->errorCount > 0     ? LogType::Error
                          : _console->warningCount > 0 ? LogType::Warning
                                                       : LogType::Log;
    _bg->SetColor(Color::Rgb(DebuggerConsole::GetLogStringColor(worst), kPanelAlpha));
}

void Debugger::CountFrame(float seconds) {
    ++_frames;
    _accumulator += seconds;
    _timeLeft -= seconds;
    // The time left starts at 0, so the first frame already shows a value. After that, 50 frames
    // in one second give FPS:50.00.
    if (_timeLeft > 0) return;
    _currentFps = _accumulator > 0 ? static_cast<float>(_frames) / _accumulator : 0;
    _fpsTxt->SetText(fmt::format("FPS:{:.2f}", _currentFps));
    _frames = 0;
    _accumulator = 0;
    // Adding, rather than assigning, carries the overshoot on: 0.01 seconds too late makes the
    // next interval 0.99.
    _timeLeft += _updateInterval;
}

}  // namespace nuvora::DebuggerUtil
