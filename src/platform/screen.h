/// The surface that the game is shown on, in pixels, with the origin at the bottom left.
#pragma once

#include "base/math.h"

namespace nuvora {

class Screen final {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// What a notch and a gesture bar leave free.
    static Rect SafeArea();

    /// For the window, or whatever stands in for it.
    static void SetSize(int width, int height);
    /// Simulates a notch; both are fractions of the height.
    static void SetInsets(float top, float bottom);
};

}  // namespace nuvora
