/// The orthographic view of the world. A scene needs no camera component: without one the view is centred on the origin
/// and just holds the design's 1080 x 1920 picture. With one, its node and half height decide.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

class Camera final : public Component {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    /// The camera that was enabled last, or empty.
    static Ref<Camera> Main();

    /// The part of the world that is on screen.
    static Rect View();
    static float HalfHeight() { return View().Height() / 2; }
    /// Width over height.
    static float Aspect();
    /// Screen points are pixels from the bottom left.
    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    static Color Background();

    /// In world units; zero goes back to fitting the design.
    void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }
    void SetBackground(Color color) { _background = color; }

private:
    static constexpr Color kDefaultBackground = Color::Rgb(0x1B2260);

    void OnEnable() override;
    void OnDisable() override;

    float _halfHeight = 0;
    Color _background = kDefaultBackground;

    NV_COMPONENT(Camera, Component, _halfHeight, _background)
};

}  // namespace nuvora
