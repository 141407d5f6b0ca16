/*
 * Samples real time once at each `BeginFrame` and derives from it the deltas and game time that
 * hold until the next. Real time is the host's steady clock or, once stepped, a counter moved by
 * frames and `Skip`.
 */
#include "platform/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "platform/wall_clock.h"

namespace nuvora {
namespace {

std::atomic<double> step = 0;  // Zero while the host's clock is in use.
std::atomic<double> steppedReal = 0;
std::atomic<int> frame = 0;
double frameStart = 0;
double now = 0;
float delta = 0;
float realDelta = 0;
float timeScale = 1;
bool gameTimeHeld = false;

double HostSeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void Time::BeginFrame() {
    steppedReal += step;
    const double real = Real();
    const double elapsed = real - frameStart;
    frameStart = real;
    realDelta = static_cast<float>(elapsed);
    // At scale 2 a frame of 0.5 s gives 1/3 * 2 = 0.67 game seconds, while `realDelta` stays 0.5.
    delta = gameTimeHeld ? 0 : static_cast<float>(std::min(elapsed, kMaxDelta)) * timeScale;
    now += delta;
    ++frame;
}

float Time::Delta() { return delta; }

float Time::RealDelta() { return realDelta; }

double Time::Now() { return now; }

double Time::Real() { return IsStepped() ? steppedReal.load() : HostSeconds(); }

int Time::Frame() { return frame; }

float Time::Scale() { return timeScale; }

void Time::SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

void Time::HoldGameTime(bool held) { gameTimeHeld = held; }

void Time::UseSteppedClock(double secondsPerFrame) {
    // Taken before the switch, which sets real time back to the frame's start; storing it again
    // afterwards keeps the wall clock from jumping back too.
    const int64_t instant = WallClock::NowMs();
    steppedReal = frameStart;
    step = secondsPerFrame;
    WallClock::SetNowMs(instant);
}

bool Time::IsStepped() { return step > 0; }

void Time::Skip(double seconds) { steppedReal += seconds; }

}  // namespace nuvora
