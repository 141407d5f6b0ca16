/// The fixture for tests that tap and type: a 1080 x 1920 screen, so that a canvas unit is a pixel.
#pragma once

#include <string>

#include "platform/input_event.h"
#include "support/engine_test.h"

namespace nuvora {

class InputTest : public EngineTest {
protected:
    InputTest();

    /// Instantiates a template on a canvas that takes taps, and runs a frame.
    Ref<Node> Show(std::string_view text);

    /// Points are canvas units from the screen's centre. Each of these runs a frame per event.
    static void Press(Vec2 point) { Send(PointerInput::Phase::Down, point); }
    static void MoveTo(Vec2 point) { Send(PointerInput::Phase::Move, point); }
    static void Release(Vec2 point) { Send(PointerInput::Phase::Up, point); }
    static void Tap(Vec2 point);
    static void Tap(const Ref<Node>& node);
    static void Drag(Vec2 from, Vec2 to, int frames = 10);
    static void Wheel(Vec2 point, float notches);
    static void Stroke(Key key, bool shift = false, bool control = false);
    static void Type(const std::string& text);

    Ref<Node> _canvas;

private:
    static void Send(PointerInput::Phase phase, Vec2 point);
};

}  // namespace nuvora
