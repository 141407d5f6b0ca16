/*
 * Sets up the process in a fixed order: singletons, then frame rate, region, tween defaults,
 * window canvas and SDKs, and last the loading screen.
 */
#include "shell/launch/screw_game_launch.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/core/singleton_holder.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/WindowManager/window_manager_v2.h"
#include "platform/device.h"
#include "services/startup/sdk_helper.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {
namespace {

constexpr int kFrameRate = 120;

}  // namespace

NV_REGISTER(LaunchComponentBase)
NV_REGISTER(ScrewGameLaunch)

void ScrewGameLaunch::OnWake() {
    Instance = this;
    // Comes before Init, which already uses a singleton to store the region.
    SingletonHolder::CreateSingletonHolder();
    Init();
    // The loading screen later replaces the scene, and this node has to outlast that.
    Scene::Persist(GetNode());
    // Through the resource manager, since no content bundle is open this early.
    Instantiate(ResourceLoadHelper::LoadTemplate("UI/Launch/ScrewLaunchView"));
}

void ScrewGameLaunch::Init() {
    Engine::SetTargetFrameRate(kFrameRate);
    UserInfoCache::Instance().regionInfo = Device::Region();
    Tween::SetDefaults(true, Ease::Linear);
    // The design resolution is given before the canvas is created.
    WindowManagerV2::SetDesignResolution(Camera::kDesignSize);
    WindowManagerV2::CreateOverlayCanvas();
    SdkHelper::InitSdk();
}

}  // namespace nuvora
