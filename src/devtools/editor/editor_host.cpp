#include "devtools/editor/editor_host.h"

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/model/level_check.h"
#include "board/world/plank_overlap.h"
#include "devtools/editor/editor_util.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"
#include "foundation/core/events.h"
#include "foundation/core/singleton_holder.h"
#include "foundation/localisation/bundle_localization_content_provider.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/window.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora::NuvoraEditor {
namespace {

/// No login, ads or reporting: a test play stays on this machine.
void StartGameServices() {
    SingletonHolder::CreateSingletonHolder();
    Tween::SetDefaults(true, Ease::Linear);
    RemoteConfigCache::Instance().LoadConfigFromResources();
    LocalizationController::Instance().Init(std::make_unique<BundleLocalizationContentProvider>());
    PlayerDataController::Instance().InitData();
    GameDataController& data = GameDataController::Instance();
    data.InitFromLocalBundle();
    // At the end of the list every booster is unlocked.
    data.DebugSetLevel(data.LevelCount() - 1);
    for (const GuideId guide :
         {GuideId::FirstLevelGuide, GuideId::UnlockHole, GuideId::UnlockHammer, GuideId::UnlockBox}) {
        UnlockManager::Instance().OnGuideShowed(guide);
    }
}

void ResizeScreen(Vec2 size) {
    const int width = RoundToInt(size.x), height = RoundToInt(size.y);
    Screen::SetSize(width, height);
    // A window has the last word: its manager may keep it at the size it has.
    if (Window* window = Window::Current()) window->Resize(width, height, true);
}

/// Upright, as the game itself opens: the editor's wide window is seldom tall enough for the whole of its height to
/// make a board that a person can play on. Without a window, the screen stays as tall as the editor's.
void ResizeScreenForPlay(Vec2 workspace) {
    Window* window = Window::Current();
    if (!window) return ResizeScreen(Camera::kDesignSize * (workspace.y / Camera::kDesignSize.y));
    window->FitToDisplay(Camera::kDesignSize.x / Camera::kDesignSize.y);
}

}  // namespace

NV_REGISTER(EditorHost)

std::optional<std::string> EditorHost::StartTestPlay() {
    const LevelPtr level = Model().CopyForPlay();
    if (auto defect = FindLevelDefect(*level)) return defect;
    if (auto defect = FindOverlappingPlanks(*level)) return defect;
    _workspace->SetActive(false);
    _playBar->SetActive(true);
    _workspaceSize = Screen::Size();
    ResizeScreenForPlay(_workspaceSize);

    UIManager::Instance().ShowGameView();
    GameDataController::Instance().ReadEditorCurrentLevel();
    GameDataController::Instance().StartGame();
    GamePlayController::Instance().StartGame("debug");
    return std::nullopt;
}

void EditorHost::OnFirstFrame() {
    StartGameServices();
    _playBar = Instantiate(ResourceLoadHelper::LoadEditorTemplate("PlayBar"));
    _playBar->SetActive(false);
    _playBar->GetInChildren<Button>()->Clicked.Add(this, &EditorHost::StopTestPlay);
    _workspace = Instantiate(ResourceLoadHelper::LoadEditorTemplate("Workspace"));
    EventUtil::Subscribe(Events::OnBackToHomeView, this, &EditorHost::ShowWorkspace);
}

void EditorHost::OnUpdate() {
    // Also while the board drops clicks, the way back stays open.
    if (_playBar->Active() && Input::KeyPressed(Key::Escape)) StopTestPlay();
}

void EditorHost::StopTestPlay() {
    ViewUtils::ClearPopupView();
    ViewUtils::ClearTopView();
    GamePlayController::Instance().BackToHome("debug");
}

void EditorHost::ShowWorkspace() {
    if (_workspace->Active()) return;
    Time::SetScale(1);
    ResizeScreen(_workspaceSize);
    _playBar->SetActive(false);
    _workspace->SetActive(true);
}

}  // namespace nuvora::NuvoraEditor
