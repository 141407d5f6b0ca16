// The script commands that take the measurements.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/application.h"
#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/state/game_state.h"
#include "board/world/game_world.h"
#include "boxgen/stage_creation_strategy.h"
#include "drive/board_hand.h"
#include "drive/command.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "figures.h"
#include "foundation/core/event_util.h"
#include "foundation/ui/view_utils.h"
#include "platform/device.h"
#include "platform/time.h"
#include "platform/window.h"
#include "results.h"

namespace nuvora {
namespace {

constexpr int kFrames = 300;

GamePlayController& Driver() { return GamePlayController::Instance(); }

/// Stays open until the process ends, like the game's own.
struct Display {
    Window window{{.title = "Benchmark", .width = 540, .height = 960}};
    Renderer renderer;

    Display() { renderer.SetWindowKept(window.PresentsInPart()); }

    static Display& Get() {
        static Display& display = *new Display;
        return display;
    }

    /// Draws and presents even a frame that is the same as the last, to measure drawing.
    void Frame() {
        window.PollEvents();
        Engine::Frame([this] {
            renderer.Redraw();
            renderer.Draw();
            window.Present();
        });
    }

    /// A frame as the game's own window loop runs it.
    void PlayFrame() {
        window.PollEvents();
        Engine::Frame([this] {
            if (window.TakeExposed()) renderer.Redraw();
            if (renderer.Draw()) window.Present(renderer.Drawn());
        });
        window.WaitForNextFrame(Engine::TargetFrameRate());
    }
};

int ScrewCount(const LevelModel& level) {
    int count = 0;
    for (const auto& layer : level.layer_list) count += std::ssize(layer.screw_list);
    return count;
}

void StartBusiestLevel(Session& session, const Outline&) {
    const GameDataController& data = GameDataController::Instance();
    std::pair<int, int> most;
    for (int i = 0; i < data.LevelCount(); ++i) most = std::max(most, {ScrewCount(*data.LoadLevelModelByIndex(i)), i});
    StartLevel(session, data.LoadLevelModelByIndex(most.second));
    session.Wait(3);
    ViewUtils::ClearPopupView();
}

const Command kBusiestLevel("busiest-level", StartBusiestLevel);

/// The median frame in milliseconds that one launch of the reference program prints.
double ReferenceFrame() {
    const std::string command = '"' + (Application::ContentFolder().parent_path() / "nuvora-reference").string() + '"';
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) return NAN;
    std::string last;
    for (char line[512]; std::fgets(line, sizeof line, output);) last = line;
    pclose(output);
    return ParseDouble(Split(last, ' ').front()).value_or(NAN);
}

// With `reference=N`, the frames are measured in N rounds with a launch of the reference program before each and after
// the last, and the reference's median frame is recorded beside the game's: the load of a shared machine moves over
// the seconds between the start of a run and this script, and one launch of the reference differs from the next.
const Command kMeasureFrames("measure-frames", [](Session&, const Outline& line) {
    const int rounds = line.Get("reference", 0);
    Timings frames, reference;
    const auto launchReference = [&] {
        if (const double ms = ReferenceFrame(); !std::isnan(ms)) reference.Add(ms);
    };
    for (int round = 0; round < std::max(rounds, 1); ++round) {
        if (rounds > 0) launchReference();
        for (int i = 0; i < kFrames / std::max(rounds, 1); ++i) frames.Time([] { Display::Get().Frame(); });
    }
    Results::Record(line.Word(1), frames.Percentile(50));
    if (rounds == 0) return;
    launchReference();
    Results::Record(line.Word(1) + "-reference", reference.Percentile(50));
});

// The processor time, on every thread, that a second of the game at its frame rate costs in its window while nothing
// on the screen moves. On a busy machine the frame rate may not be reached, so this is the time of a frame times the
// frame rate.
const Command kMeasureRest("measure-rest", [](Session&, const Outline& line) {
    constexpr double kSeconds = 3;
    const int rate = Engine::TargetFrameRate();
    // Real time, as the game would run on its own.
    Time::UseSteppedClock(1.0 / rate);
    Display& display = Display::Get();
    display.PlayFrame();
    const auto start = std::chrono::steady_clock::now();
    const double processor = ProcessorSeconds();
    int frames = 0;
    for (; std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kSeconds); ++frames)
        display.PlayFrame();
    Results::Record(line.Word(1), (ProcessorSeconds() - processor) / frames * rate);
    Time::UseSteppedClock(Session::kFrameTime);
});

const Command kMeasureWork("measure-work", [](Session& session, const Outline& line) {
    Renderer& renderer = Display::Get().renderer;
    Timings frames;
    session.runFrame = [&] { frames.Time([&] { Engine::Frame([&] { renderer.Prepare(); }); }); };
    for (BoardHand hand(session); hand.TakeBest();) continue;
    session.runFrame = {};
    Results::Record(line.Word(1), frames.Percentile(99));
});

/// The level file that the line's `board=` names, beside the script; without one, the busiest level.
void StartBoxesLevel(Session& session, const Outline& line) {
    const auto board = line.Get<std::string>("board");
    if (board.empty()) return StartBusiestLevel(session, line);
    Command::All().at("board")(session, Outline::Parse("board " + board, line.file).front());
    session.Wait(3);
    ViewUtils::ClearPopupView();
}

// Draws every box of the level at once, with the board at its fullest, in each phase. The slowest decision of all
// these measurements counts as well.
const Command kMeasureBoxes("measure-boxes", [](Session& session, const Outline& line) {
    Timings choices;
    for (const GameFlowPhase phase : {GameFlowPhase::Easy, GameFlowPhase::Puzzle, GameFlowPhase::Stuck}) {
        StartBoxesLevel(session, line);
        IStageCreationStrategy& generator = *Driver().CurrentGameState().StageCreationStrategy();
        while (generator.CanCreateNewStage()) choices.Time([&] { generator.CreateNextStage(phase); });
    }
    Results::Record(line.Word(1), choices.Percentile(99));
    Results::Record("box-slowest", choices.Percentile(100));
});

// The work of each frame without rasterising, most of it the solver's, from just after the board is built until it has
// had a few seconds to settle: the slowest of those frames. The level's screen around the board has been shown once
// before, so that the first decoding of its background, holder and buttons, which every board shares, is not counted as
// this board's.
const Command kMeasureSettling("measure-settling", [](Session& session, const Outline& line) {
    Renderer& renderer = Display::Get().renderer;
    const Outline board = Outline::Parse("board " + line.Get<std::string>("board"), line.file).front();
    Command::All().at("board")(session, board);
    Engine::Frame([&] { renderer.Prepare(); });
    Command::All().at("board")(session, board);
    session.Wait(0.05);
    Timings frames;
    session.runFrame = [&] { frames.Time([&] { Engine::Frame([&] { renderer.Prepare(); }); }); };
    session.Wait(line.Get("seconds", 5.0));
    session.runFrame = {};
    ViewUtils::ClearPopupView();
    Results::Record(line.Word(1), frames.Percentile(100));
});

const Command kMeasureBuild("measure-build", [](Session& session, const Outline& line) {
    Timings builds;
    for (int i = 0; i < 9; ++i) {
        builds.Time([] { Driver().World()->InitLevel(); });
        session.Step();
    }
    Results::Record(line.Word(1), builds.Percentile(50));
});

// From now on, notes every frame in which a popup opens; its first-frame set-up is part of that frame.
const Command kWatchPopups("watch-popups", [](Session& session, const Outline&) {
    const auto opened = std::make_shared<std::string>();
    EventUtil::Subscribe(Events::PopUpViewOpened, nullptr, [opened](const Ref<Node>& view) {
        if (view) *opened = view->Name();
    });
    session.runFrame = [opened] {
        opened->clear();
        const double ms = Timings().Time([] { Engine::Frame(); });
        if (!opened->empty()) Results::Record("popup:" + *opened, ms);
    };
});

// A few frames of each level are drawn, so that its pictures count.
const Command kPlayLevels("play-levels", [](Session& session, const Outline& line) {
    const auto show = [&] {
        session.Wait(2);
        Display::Get().Frame();
    };
    for (int i = RoundToInt(NumberAt(line, 1)); i > 0; --i) {
        ViewUtils::ClearPopupView();
        Driver().IsInGame() ? Driver().NextGame() : GamePlayController::TrueStartGame("home");
        show();
        Driver().Debug_CompleteGame();
        show();
    }
    ViewUtils::ClearPopupView();
    Driver().BackToHome("benchmark");
    show();
});

/// The peak so far, and what the process holds now: a peak set in a level hides what the home screen keeps after it.
const Command kMeasureMemory("measure-memory", [](Session&, const Outline& line) {
    Results::Record(line.Word(1), PeakMemoryMb());
    Results::Record(line.Word(1) + "-held", static_cast<double>(Device::ProcessMemoryKb()) / 1024);
});

}  // namespace
}  // namespace nuvora
