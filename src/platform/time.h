#pragma once

namespace nuvora {

/// Frame time. Game time is real time multiplied by a scale, with long frames cut short.
class Time final {
public:
    /// A longer frame counts as this much game time, so that a hitch does not make things jump.
    static constexpr double kMaxDelta = 1.0 / 3.0;

    /// Measures the frame that is starting. Called once a frame, before anything else.
    static void BeginFrame();

    /// Game seconds between the last frame and this one.
    static float Delta();
    /// Real seconds between the last frame and this one.
    static float RealDelta();
    /// Game seconds since the start, as of the beginning of this frame.
    static double Now();
    /// Real seconds since the start, at this instant. Readable from any thread.
    static double Real();
    /// The number of frames begun so far.
    static int Frame();

    static float Scale();
    static void SetScale(float scale);
    /// For the host, while something of its own covers the game: no game time passes, whatever the scale.
    static void HoldGameTime(bool held);

    /// From now on real time and the wall clock move only with frames, by this much each.
    static void UseSteppedClock(double secondsPerFrame);
    static bool IsStepped();
    /// Lets real time pass between two frames of the stepped clock, as while the game is suspended.
    static void Skip(double seconds);
};

}  // namespace nuvora
