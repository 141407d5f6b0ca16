#include "shell/launch/screw_launch_view.h"

#include <string_view>
#include <utility>

#include "ads/game/ad_reward_controller.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/render/picture_prefetch.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/localisation/bundle_localization_content_provider.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_manager.h"
#include "platform/network.h"
#include "platform/time.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/startup/sdk_helper.h"
#include "shell/launch/launch_login.h"

namespace nuvora {
namespace {

constexpr float kIdfaProgress = 0.6f;
constexpr float kHoldProgress = 0.8f;
constexpr Vec2 kBarSize{821, 98};
/// How far the cursor trails the end of the fill.
constexpr float kCursorLag = 20;
/// Whatever the progress shows.
constexpr std::string_view kProgressLetters = "0123456789%";

/// The loading screen needs the texts and the level list before it knows whether the server has newer ones.
void RereadUpdatedContent() {
    LocalizationController::Instance().Init(std::make_unique<BundleLocalizationContentProvider>());
    GameDataController::Instance().InitFromLocalBundle();
}

}  // namespace

NV_REGISTER(ScrewLaunchView)

// The first frame draws the whole screen, while the game's data is read: its pictures are decoded beside that, and
// so are the letters of the progress, those that it shows first on their own, as the first frame waits for them.
void ScrewLaunchView::OnWake() {
    PrefetchPictures(GetNode());
    if (!_tmpProgressValue) return;
    _tmpProgressValue->Foresee(_tmpProgressValue->GetText());
    _tmpProgressValue->Foresee(kProgressLetters);
}

// The screen shows none of the game's data, so that is read once the first frame is on the screen.
void ScrewLaunchView::OnFirstFrame() { _firstFrame = Time::Frame(); }

void ScrewLaunchView::StartGame() {
    _started = true;
    _forceLogin = LaunchLogin::CheckForceLogin();
    BehaviorTrackerUtil::Instance().OnLaunch();
    if (_forceLogin) RemoteConfigCache::Instance().LoadConfigFromResources();
    ResourceManager::Instance().Init(_forceLogin);
    LocalizationController::Instance().Init(std::make_unique<BundleLocalizationContentProvider>());
    PlayerDataController::Instance().InitData();
    GameDataController::Instance().InitFromLocalBundle();
    GameDataController::Instance().InitRemoteConfig();
    ResourceManager::Instance().FetchRemoteVersionInfo(RemoteConfigCache::Live().builtin_config.remote_bundle_path);
    LaunchLogin::Instance().Login();
}

void ScrewLaunchView::OnUpdate() {
    if (_isReadyHome) return;
    if (!_started && Time::Frame() > _firstFrame) StartGame();
    _loginWaitTimer += Time::RealDelta();
    if (_progressValue >= kIdfaProgress && !std::exchange(_hasShowIdfa, true)) SdkHelper::ShowIdfa();
    if (_progressValue >= kHoldProgress && MustHold()) return;
    // Home leads to a level, and the first levels skip home: the level's screen is decoded while the bar fills up, from
    // the content that home will show, unless that is still to be read again.
    if (_progressValue >= kHoldProgress && !ResourceManager::Instance().UpdatedAtLaunch() &&
        !std::exchange(_levelScreenAhead, true))
        GamePlayController::DecodeLevelScreenAhead();
    if (_progressValue >= 1) return EnterHomeView();
    _progressValue = std::min(1.f, _progressValue + _progressNormalSpeed * Time::Delta());
    UpdateProgress();
}

bool ScrewLaunchView::MustHold() const {
    if (!_started) return true;
    const bool awaitsLogin = _forceLogin && !LaunchLogin::Instance().IsLoginEnd() && Network::IsReachable();
    return (awaitsLogin && _loginWaitTimer < LoginTimeoutSeconds) ||
           !ResourceManager::Instance().CompleteLaunchResources() ||
           (!AdRewardController::Instance().HasMaxInitialized() && _loginWaitTimer < MaxInitTimeoutSeconds);
}

void ScrewLaunchView::UpdateProgress() {
    const float filled = _progressValue * kBarSize.x;
    _progressBar->SetSize({filled, kBarSize.y});
    _cur->SetPosition({std::clamp(filled - kCursorLag, 0.f, kBarSize.x - kCursorLag), 0});
    _tmpProgressValue->SetText(fmt::format("{}%", TruncateToInt(_progressValue * 100)));
}

void ScrewLaunchView::EnterHomeView() {
    if (ResourceManager::Instance().UpdatedAtLaunch()) RereadUpdatedContent();
    ResourceManager::Instance().DownloadInGameBundles();
    PlayerDataController::Instance().OnLaunch();
    if (!std::exchange(_levelScreenAhead, true)) GamePlayController::DecodeLevelScreenAhead();
    _isReadyHome = true;
    ScrewAudioPlayer::PlayBGM();
    Scene::Load("MainScene");
}

}  // namespace nuvora
