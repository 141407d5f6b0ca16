/*
 * Compares the screen size on each update and, after a short wait, fits the window to
 * `targetAspectRatio`. `isResizing` keeps a second fitting routine from starting meanwhile, and
 * `lastScreenSize` tells a new size from one already handled. Sizes are applied through
 * `SetWindowSize`, which falls back on `Screen` when there is no window object.
 */
#include "foundation/ui/resizable_aspect_ratio_manager.h"

#include "engine/scene/register.h"
#include "platform/preferences.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace nuvora {
namespace {

constexpr float kRatioTolerance = 0.01f;
constexpr float kFullscreenExitTime = 0.1f;
constexpr std::string_view kWidthKey = "WindowWidth";
constexpr std::string_view kHeightKey = "WindowHeight";

}  // namespace

NV_REGISTER(ResizableAspectRatioManager)

void ResizableAspectRatioManager::OnFirstFrame() {
    lastScreenSize = Screen::Size();
    InitializeWindow();
}

void ResizableAspectRatioManager::OnUpdate() {
    if (Screen::Size() != lastScreenSize && !isResizing) StartRoutine(this, HandleResize());
}

Routine ResizableAspectRatioManager::HandleResize() {
    isResizing = true;
    co_await Wait::Seconds(resizeDelay);
    EnforceAspectRatio();
    isResizing = false;
    // Read after the fit, so that a size the fit has already applied is not taken for another
    // change.
    lastScreenSize = Screen::Size();
}

void ResizableAspectRatioManager::EnforceAspectRatio() {
    if (Window::Current() && Window::Current()->IsFullscreen()) return;
    Vec2 size = Screen::Size();
    if (std::abs(size.x / size.y - targetAspectRatio) <= kRatioTolerance) return;
    // The width leads and the height follows. A window of 1000 by 1000 is widened to 1596, which
    // gives a height of 1151; that is under 1152, so the result is 1597 by 1152.
    size.x = std::max(size.x, minResolution.x);
    size.y = std::nearbyint(size.x / targetAspectRatio);
    SetWindowSize(size.y < minResolution.y ? Vec2(targetAspectRatio * minResolution.y, minResolution.y) : size);
}

void ResizableAspectRatioManager::SetFullscreen(bool isFullscreen) {
    if (Window* window = Window::Current()) window->SetFullscreen(isFullscreen);
    if (!isFullscreen) StartRoutine(this, RestoreWindowAfterFullscreen());
}

Routine ResizableAspectRatioManager::RestoreWindowAfterFullscreen() {
    // `EnforceAspectRatio` does nothing while the window still reports fullscreen, so the switch
    // gets time to finish first.
    co_await Wait::Seconds(kFullscreenExitTime);
    EnforceAspectRatio();
}

void ResizableAspectRatioManager::SaveWindowSize() {
    Preferences::SetInt(kWidthKey, Screen::Width());
    Preferences::SetInt(kHeightKey, Screen::Height());
    Preferences::Save();
}

void ResizableAspectRatioManager::LoadSavedWindowSize() {
    if (!Preferences::HasKey(kWidthKey) || !Preferences::HasKey(kHeightKey)) return;
    SetWindowSize({Preferences::GetInt(kWidthKey), Preferences::GetInt(kHeightKey)});
}

void ResizableAspectRatioManager::SetWindowSize(Vec2 size) {
    Window* window = Window::Current();
    if (!window) return Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
    window->SetFullscreen(false);
    window->Resize(RoundToInt(size.x), RoundToInt(size.y));
}

}  // namespace nuvora
