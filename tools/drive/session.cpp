/*
 * Starts the game with a fixed clock, date, random seed and screen size, then moves it on frame by
 * frame. Loading, waiting and input all go through Step, which runs the frames and checks for
 * logged errors after each one. The constructor's log listener gathers those errors and
 * ThrowOnErrors turns them into exceptions. Fill in `circumstances` before Launch, which reads
 * them once; `allowedErrors` is read at each check instead.
 */
#include "drive/session.h"

#include <algorithm>
#include <stdexcept>

#include "app/application.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "platform/bitmap.h"
#include "platform/http.h"
#include "platform/launcher.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/wall_clock.h"
#include "platform/window.h"

namespace nuvora {
namespace {

constexpr size_t kLogLinesKept = 5000;
constexpr int kOffscreenSide = 64;

}  // namespace

Session::Session(SessionOptions options) : _options(std::move(options)) {
    if (!_options.showLog) Log::MuteConsole();
    _logListener = Log::AddListener([this](const LogEntry& entry) {
        // Kept apart from `_log`, which drops its oldest lines, so an error stays until
        // ThrowOnErrors takes it.
        if (entry.level >= LogLevel::Error) _errors.push_back(entry.message);
        if (_log.size() == kLogLinesKept) _log.pop_front();
        _log.push_back(entry.message);
    });
}

Session::~Session() {
    // The game goes first, while the listener can still record its closing lines. The listener
    // must go before the members it writes to. Errors logged here are not thrown, unlike in Quit.
    _application.reset();
    Log::RemoveListener(_logListener);
}

void Session::Launch() {
    // Clock, date and seed are set before the Application is built, so its constructor already
    // runs under them.
    Time::UseSteppedClock(kFrameTime);
    WallClock::SetNowMs(circumstances.nowMs);
    WallClock::SetUtcOffset(circumstances.utcOffset);
    Random::Seed(circumstances.seed);
    const Vec2 screen = _options.screen == Vec2(0) ? circumstances.screen : _options.screen;
    Screen::SetSize(RoundToInt(screen.x), RoundToInt(screen.y));

    LaunchOptions launch{.dataDir = _options.dataDir, .scene = circumstances.scene};
    launch.settings = {{"device.id", "0123456789abcdef"}, {"device.locale", _options.locale}};
    if (_options.notch)
        launch.settings.insert(launch.settings.end(), {{"screen.top_inset", "0.04"}, {"screen.bottom_inset", "0.015"}});
    launch.settings.insert(launch.settings.end(), circumstances.settings.begin(), circumstances.settings.end());
    Launcher::SetStarter([](const std::vector<std::string>& command) {
        // A desktop with no program to open links, if the script asks for one.
        if (Settings::GetBool("drive.no_opener")) {
            Log::Warning("Cannot start {}: No such file or directory", command.at(0));
            return false;
        }
        Log::Info("[Drive] would start: {}", Join(command, " "));
        return true;
    });
    _application = std::make_unique<Application>(launch);
}

void Session::FinishLoading() {
    constexpr double kLongestLoading = 30;
    Step();
    if (!WaitUntil([] { return Scene::Name() != "LaunchScene"; }, kLongestLoading)) {
        throw std::runtime_error("the loading screen does not end");
    }
    Step();
}

void Session::Quit() {
    _application.reset();
    ThrowOnErrors();
}

void Session::Step(int frames) {
    if (!Launched()) throw std::runtime_error("the game has not been started");
    for (int i = 0; i < frames; ++i) {
        // On the stepped clock a request takes exactly one frame. The wait for its answer, which the game never does,
        // is made here rather than inside the frame, so that a frame's time is the game's own.
        Http::WaitForTransfers();
        runFrame ? runFrame() : Engine::Frame();
        ThrowOnErrors();
    }
}

void Session::ThrowOnErrors() {
    Log::Deliver();
    // The exchange empties the list, so an error is judged once. The first that is not allowed is
    // thrown, and any after it are dropped.
    for (const std::string& error : std::exchange(_errors, {})) {
        const auto allows = [&](const std::string& text) { return Contains(error, text); };
        if (std::ranges::none_of(circumstances.allowedErrors, allows)) throw std::runtime_error("logged: " + error);
    }
}

// Rounds to whole frames: 0.5 seconds is 30 frames, and less than half a frame runs none.
void Session::Wait(double seconds) { Step(RoundToInt(seconds / kFrameTime)); }

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Looking costs more than a frame does, so after the first moments it is done only every few.
    constexpr int kKeenFrames = 6;
    // Looks come after 0 to 6 frames, then after 9, 12 and so on, so a later state that lasts one
    // or two frames can be missed.
    constexpr int kStride = 3;
    for (int frame = 0; !condition();) {
        // The condition has just been looked at, so it gets a last chance when time is up. The
        // wait can overrun: with 0.11 seconds, 6 frames are too few and the next look is after 9.
        if (frame * kFrameTime >= seconds) return false;
        const int stride = frame < kKeenFrames ? 1 : kStride;
        Step(stride);
        frame += stride;
    }
    return true;
}

void Session::Send(const InputEvent& event) {
    Input::Push(event);
    Step();
}

void Session::SendPointer(PointerInput::Phase phase, Vec2 point) {
    const Vec2 pixel = Camera::WorldToScreen(point);
    Send(PointerInput{phase, pixel.x, pixel.y});
}

void Session::Press(Vec2 point) { SendPointer(PointerInput::Phase::Down, point); }
void Session::MoveTo(Vec2 point) { SendPointer(PointerInput::Phase::Move, point); }
void Session::Release(Vec2 point) { SendPointer(PointerInput::Phase::Up, point); }

void Session::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so `to` is reached even in no time. For 0.05 seconds there are 3 moves,
    // at a third, two thirds and the end, and 5 frames with the press and release.
    const int frames = std::max(1, RoundToInt(seconds / kFrameTime));
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
    Release(to);
}

Bitmap Session::Screenshot() {
    // Made at the first screenshot and kept, so a run without any opens no window. Taking one runs
    // no frame.
    if (!_renderer) {
        _window = std::make_unique<Window>(
            WindowOptions{.width = kOffscreenSide, .height = kOffscreenSide, .offscreen = true});
        _renderer = std::make_unique<Renderer>();
    }
    return _renderer->Screenshot();
}

}  // namespace nuvora
