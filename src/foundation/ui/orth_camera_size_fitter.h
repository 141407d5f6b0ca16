/// Sizes the camera on its node so that the designed picture just fits the screen, whatever its shape.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

class OrthCameraSizeFitter final : public Component {
public:
    /// The height to show, in canvas units.
    void SetCameraOrthographicSize(float height);
    void SetCameraOrthographicSize(Vec2 screenResolution) { SetCameraOrthographicSize(screenResolution.y); }

private:
    void OnWake() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    NV_COMPONENT(OrthCameraSizeFitter, Component)
};

}  // namespace nuvora
