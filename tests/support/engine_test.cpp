/*
 * Gives each test a fixed clock, date and random seed, steps the engine by frames, and collects
 * the log so that an unexpected error fails the test.
 */
#include "support/engine_test.h"

#include "base/strings.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/wall_clock.h"

namespace nuvora {

EngineTest::EngineTest() {
    Time::UseSteppedClock(kFrameTime);
    WallClock::SetUtc({2026, 3, 2, 10});
    WallClock::SetUtcOffset(0);
    Random::Seed(1);
    Log::MuteConsole();
    _listener = Log::AddListener([this](const LogEntry& entry) {
        _log.push_back({entry.message, entry.level >= LogLevel::Error});
    });
}

EngineTest::~EngineTest() {
    // The listener outlives the shutdown, so errors logged during it can still be collected. It
    // must then be removed, because it captures this.
    Engine::Shutdown();
    Log::RemoveListener(_listener);
    for (const Line& line : _log) {
        if (line.unexpected && _errorsFail) ADD_FAILURE() << "unexpected error in the log: " << line.text;
    }
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Frame();
}

void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / kFrameTime)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last, so 0 seconds still
    // gives it one chance.
    for (int left = RoundToInt(seconds / kFrameTime); !condition(); --left) {
        if (left == 0) return false;
        Engine::Frame();
    }
    return true;
}

Ref<Node> EngineTest::Build(std::string_view text, const Ref<Node>& parent) {
    return Template::Parse(text, "test")->Instantiate(parent);
}

std::filesystem::path EngineTest::SourceDir() { return NUVORA_SOURCE_DIR; }

bool EngineTest::Logged(std::string_view text) {
    // Entries still waiting must reach the listener before the search.
    Log::Deliver();
    bool found = false;
    for (Line& line : _log) {
        if (!Contains(line.text, text)) continue;
        // Asking for a line marks it as expected, so the destructor does not count it as a
        // failure.
        line.unexpected = false;
        found = true;
    }
    return found;
}

}  // namespace nuvora
