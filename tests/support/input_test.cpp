/*
 * Acts as the player's hand: each gesture becomes platform input events pushed into Input, and
 * frames are run before the call returns. Callers give points from the screen's centre; Send and
 * Wheel add half the screen size, since the events count from its corner.
 */
#include "support/input_test.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "platform/screen.h"

namespace nuvora {

InputTest::InputTest() { Screen::SetSize(1080, 1920); }

Ref<Node> InputTest::Show(std::string_view text) {
    if (!_canvas) _canvas = Build("node Canvas\n  Canvas\n  CanvasScaler\n  Raycaster\n");
    const Ref<Node> node = Build(text, _canvas);
    RunFrames();
    return node;
}

void InputTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

// Takes off the half screen that Send adds back.
void InputTest::Tap(const Ref<Node>& node) {
    Tap(Camera::WorldToScreen(node->WorldRect().Center()) - Screen::Size() / 2.f);
}

// The last move lands on `to` itself, so the default ten moves make twelve frames with press and
// release.
void InputTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
    Release(to);
}

void InputTest::Wheel(Vec2 point, float notches) {
    point += Screen::Size() / 2.f;
    Input::Push(WheelInput{point.x, point.y, 0, notches});
    RunFrames();
}

// Down and up are both pushed before the single frame.
void InputTest::Stroke(Key key, bool shift, bool control) {
    for (const bool down : {true, false}) Input::Push(KeyInput{key, down, false, shift, control});
    RunFrames();
}

void InputTest::Type(const std::string& text) {
    Input::Push(TextTyped{text});
    RunFrames();
}

void InputTest::Send(PointerInput::Phase phase, Vec2 point) {
    point += Screen::Size() / 2.f;
    Input::Push(PointerInput{phase, point.x, point.y});
    RunFrames();
}

}  // namespace nuvora
