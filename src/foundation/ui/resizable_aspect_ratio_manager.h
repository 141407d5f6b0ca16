/// Keeps a desktop window at one shape and above a least size. Its defaults are landscape: it is the level editor's.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace nuvora {

class ResizableAspectRatioManager final : public Component {
public:
    void InitializeWindow() { SetWindowSize(lastScreenSize); }
    void EnforceAspectRatio();
    void SetFullscreen(bool isFullscreen);
    void SaveWindowSize();
    /// Does nothing unless a size has been saved.
    void LoadSavedWindowSize();
    void ResetToDefaultSize() { SetWindowSize(defaultResolution); }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine HandleResize();
    Routine RestoreWindowAfterFullscreen();
    static void SetWindowSize(Vec2 size);

    float targetAspectRatio = 1.3863928f;
    Vec2 minResolution{1596, 1152};
    Vec2 defaultResolution{2661, 1920};
    /// Seconds between noticing a resize and fitting.
    float resizeDelay = 0.1f;
    Vec2 lastScreenSize{0};
    bool isResizing = false;

    NV_COMPONENT(ResizableAspectRatioManager, Component, targetAspectRatio, minResolution, defaultResolution,
                 resizeDelay)
};

}  // namespace nuvora
