/// The one way in for the player's input. The window and scripts queue events here; the frame hands them on.
#pragma once

#include "base/math.h"
#include "platform/input_event.h"

namespace nuvora {

class Input final {
public:
    static void Push(InputEvent event);
    /// True when everything pushed has been handed on.
    static bool Idle();
    /// The frame's first step. It stops after a release, so that no frame sees two taps.
    static void Process();

    /// In screen pixels from the bottom left corner.
    static Vec2 PointerPosition();
    static Vec2 PointerWorld();
    static bool PointerHeld();
    /// Pressed and released mean: in this frame, whatever was hit.
    static bool PointerPressed();
    static bool PointerReleased();

    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
};

}  // namespace nuvora
