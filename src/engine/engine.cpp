/*
 * Runs a frame in a fixed order: what came in from outside, then the simulation, layout, drawing
 * and the end of the frame. The flags for focus, pause and quitting are only kept here for the
 * host and the game; `Frame` checks none of them, so neither a pause nor a quit request skips a
 * step.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/preferences.h"
#include "platform/time.h"

namespace nuvora {
namespace {

int targetFrameRate = 60;
bool hasFocus = true;
bool isPaused = false;
bool quitRequested = false;

void BeginFrame() {
    Time::BeginFrame();
    Log::Deliver();
    if (Time::IsStepped()) Http::WaitForTransfers();
    Http::Poll();
    MainThread::Drain();
    Audio::Update(Time::RealDelta());
    Input::Process();
}

void FixedStep() {
    Scene::FixedStep();
    // Both deltas are the fixed step, so these tweens take no account of real time.
    Tween::UpdateAll(TweenUpdate::Fixed, Physics::kStep, Physics::kStep);
}

void Simulate() {
    Physics::Advance(Time::Delta(), FixedStep);
    Scene::FirstFrameCalls();
    Scene::Update();
    Routines::Update();
    // What has been created so far is set up now, so that nothing is ever drawn raw.
    Scene::FirstFrameCalls();
    Scene::Animate();
    Tween::UpdateAll(TweenUpdate::Normal, Time::Delta(), Time::RealDelta());
    Scene::LateUpdate();
    Tween::UpdateAll(TweenUpdate::Late, Time::Delta(), Time::RealDelta());
    // For what the animation, tweens and late updates have created, before layout and drawing.
    Scene::FirstFrameCalls();
}

void EndFrame() {
    Routines::EndOfFrame();
    Scene::EndFrame();
    Preferences::SaveNewChanges();
}

}  // namespace

void Engine::Frame(const Action& draw) {
    BeginFrame();
    Simulate();
    Layout::Update();
    if (draw) draw();
    EndFrame();
}

int Engine::TargetFrameRate() { return targetFrameRate; }

void Engine::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

bool Engine::Focused() { return hasFocus; }

void Engine::SetFocused(bool focused) {
    // The new value is in place before the scene hears of it, and a repeated one is not announced.
    if (std::exchange(hasFocus, focused) != focused) Scene::NotifyFocus(focused);
}

void Engine::SetPaused(bool paused) {
    Audio::SetSuspended(paused);
    if (std::exchange(isPaused, paused) != paused) Scene::NotifyPause(paused);
}

void Engine::RequestQuit() { quitRequested = true; }

bool Engine::QuitRequested() { return quitRequested; }

void Engine::Shutdown() {
    Scene::NotifyQuit();
    Scene::LateUpdate();
    // Saves the preferences changed on hearing of the quit, while the scene still stands.
    EndFrame();
    Http::Shutdown();
    Scene::Clear();
    Routines::Clear();
    Tween::Clear();
    Audio::Clear();
    MainThread::Clear();
    Assets::CloseAll();
    // Comes last, to bring out what the steps above have logged.
    Log::Deliver();
}

}  // namespace nuvora
