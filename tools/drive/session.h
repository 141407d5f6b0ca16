/// One launch of the real game on a stepped clock, with a hand on its screen. Singletons can't be started afresh, so a
/// process has one session in its life.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/reflect.h"
#include "platform/input_event.h"

namespace nuvora {

class Application;
struct Bitmap;
class Renderer;
class Window;

/// What stays the same, or runs on, from one launch to the next.
struct Circumstances {
    int64_t seed = 1;
    /// 2026-03-02 10:00 UTC, a Monday.
    int64_t nowMs = 1772445600000;
    int utcOffset = 0;
    Vec2 screen{1080, 1920};
    std::string scene = "LaunchScene";
    std::map<std::string, std::string> settings;
    /// Errors that contain one of these texts don't fail the run.
    std::vector<std::string> allowedErrors;
    NV_RECORD(Circumstances, seed, nowMs, utcOffset, screen, scene, settings, allowedErrors)
};

struct SessionOptions {
    std::filesystem::path dataDir;
    /// Where named screenshots go; without it they are skipped.
    std::filesystem::path shotsDir;
    /// Overrides the script's screen size, unless zero.
    Vec2 screen{0};
    /// The locale of the device, which decides the language of a fresh install.
    std::string locale = "en_US";
    /// Leaves out a strip at the top and bottom of the screen, as a notch and a gesture bar do.
    bool notch = false;
    bool showLog = false;
};

class Session final {
public:
    static constexpr double kFrameTime = 1.0 / 60;
    /// How long, in game seconds, a script waits for something by default.
    static constexpr double kPatience = 15;

    explicit Session(SessionOptions options);
    ~Session();

    const SessionOptions& Options() const { return _options; }
    Circumstances circumstances;
    /// Stands in for the plain, undrawn frame; for measuring.
    std::function<void()> runFrame;

    /// Opens the game; no frame has run yet.
    void Launch();
    bool Launched() const { return _application != nullptr; }
    /// Runs frames until the loading screen has gone.
    void FinishLoading();
    /// Closes the game as its window would. Throws if that logs an error.
    void Quit();

    /// These throw as soon as the game logs an error that is not allowed.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// False if it is not so within the time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);

    /// Points are in the world. All of these go through the real input path, and take frames.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release(Vec2 point);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Send(const InputEvent& event);

    Bitmap Screenshot();
    /// The latest lines of the log, oldest first.
    const std::deque<std::string>& LogLines() const { return _log; }

private:
    void SendPointer(PointerInput::Phase phase, Vec2 point);
    void ThrowOnErrors();

    SessionOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Application> _application;
    std::deque<std::string> _log;
    std::vector<std::string> _errors;
    int _logListener = 0;
};

}  // namespace nuvora
