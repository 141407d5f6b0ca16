/*
 * Holds the surface's size and insets in globals, which the setters clamp.
 */
#include "platform/screen.h"

namespace nuvora {
namespace {

int screenWidth = 1080;
int screenHeight = 1920;
float topInset = 0;
float bottomInset = 0;

}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
Vec2 Screen::Size() { return Vec2(screenWidth, screenHeight); }

// On 1080 by 1920 pixels, a top inset of 0.1 and a bottom one of 0.05 give (0, 96) and (1080,
// 1728).
Rect Screen::SafeArea() { return {Size() * Vec2(0, bottomInset), Size() * Vec2(1, 1 - topInset)}; }

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void Screen::SetInsets(float top, float bottom) {
    constexpr float kMaxInset = 0.25f;
    topInset = std::clamp(top, 0.f, kMaxInset);
    bottomInset = std::clamp(bottom, 0.f, kMaxInset);
}

}  // namespace nuvora
