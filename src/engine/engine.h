/// The frame, and what the host tells the game between frames.
#pragma once

#include "base/ref.h"

namespace nuvora {

class Engine final {
public:
    /// One frame. `draw` runs when everything stands in its place; the game is the same without it.
    static void Frame(const Action& draw = {});

    /// How many frames a second the host should aim for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool Focused();
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    /// Asks the host's loop to stop after this frame.
    static void RequestQuit();
    static bool QuitRequested();
    /// Tells the components, lets the stores that they ask for finish, and destroys the scene.
    static void Shutdown();
};

}  // namespace nuvora
