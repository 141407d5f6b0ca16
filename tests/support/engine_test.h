/// The fixture for tests that run frames: a stepped clock, a fixed seed, and a log that must stay free of errors.
#pragma once

#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"

namespace nuvora {

class EngineTest : public ::testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

protected:
    static constexpr double kFrameTime = 1.0 / 60;

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);
    /// False if it is not so within the time.
    static bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Instantiates a template given as text.
    static Ref<Node> Build(std::string_view text, const Ref<Node>& parent = nullptr);
    /// Mounts the built content; with `openBundles`, also opens what the game's resource manager otherwise would.
    static void MountContent(bool openBundles = true);
    static std::filesystem::path SourceDir();

    /// Whether a line with this text was logged, at any level. An error that a test asks for does not fail it.
    bool Logged(std::string_view text);
    void IgnoreErrors() { _errorsFail = false; }

    /// Owns the listeners that a test subscribes to the event bus, so that they end with the test: one subscribed for
    /// the life of the bus would still be called, with the test's locals gone, in the tests after it.
    Object subscriber;

private:
    struct Line {
        std::string text;
        bool unexpected;
    };

    std::vector<Line> _log;
    int _listener;
    bool _errorsFail = true;
};

}  // namespace nuvora
