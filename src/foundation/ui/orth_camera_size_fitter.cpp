/*
 * Refits on every update, so a changed screen shape is followed.
 */
#include "foundation/ui/orth_camera_size_fitter.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(OrthCameraSizeFitter)

void OrthCameraSizeFitter::Fit() {
    // The second height just fits the design's width: 1000 units at an aspect of 0.4 need 2500.
    SetCameraOrthographicSize(std::max(Camera::kDesignSize.y, Camera::kDesignSize.x / Camera::Aspect()));
}

void OrthCameraSizeFitter::SetCameraOrthographicSize(float height) {
    GetNode().GetOrAdd<Camera>()->SetHalfHeight(height / (2 * kPixelsPerUnit));
}

}  // namespace nuvora
