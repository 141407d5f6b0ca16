/*
 * Plays whole levels on the singleton controllers and checks what a player would meet: wins,
 * losses, revives, restarts, the clock and the layout of boards and boxes. Start hands a level to
 * GameDataController and then brings GamePlayController into running play. From there Take goes
 * through a screw's own collecting, while Smash hands a plank's screws straight to the controller.
 * Little happens within those calls themselves, so the tests run frames or seconds, or wait with
 * RunUntil, before they read a status, a box or the world. Both controllers outlive a single
 * attempt, so a second Start within one test is a restart.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/live_level.h"
#include "board/state/ad_stage_item.h"
#include "board/state/double_stage_area.h"
#include "board/state/game_state.h"
#include "board/state/screw_anim_item.h"
#include "board/state/stage_item.h"
#include "board/world/game_world.h"
#include "board/world/jam_item.h"
#include "board/world/jam_renderer.h"
#include "board/world/screw_item.h"
#include "boxgen/screw_board.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "foundation/ui/view_utils.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// Plays six rows of five screws, one of each of five colours. The first two colours have the starting boxes.
class LevelFlowTest : public EngineTest {
protected:
    // Take and Smash count on the numbering of the board: a screw's id modulo kColours is its
    // colour, and a row's number is the id of its plank.
    static constexpr int kRows = 6, kColours = 5;

    // The member references below are bound before this body runs, so player can be used here. The
    // level index is set to 1 so that a win shows as 2.
    LevelFlowTest() {
        MountContent();
        player.InitData();
        GameDataController::Instance().InitFromLocalBundle();
        player.SetCurLevelIndex(1);
    }

    // The file is parsed anew on each call, so a test may edit its level without touching
    // another's. Cutting the rows keeps the first ones and sets the number of boxes: 3 rows hold
    // three screws of each colour, which is one box per colour.
    static LevelPtr Ladder(int rows = kRows) {
        auto level = ParseJson<LevelPtr>(*Files::Read(SourceDir() / "tests/play/boards/ladder.json"));
        level->layer_list.resize(rows);
        return level;
    }

    // The jams and screws are held by pointer, so this moves the level that was passed in and
    // returns the same one. The y axis points up: a positive `by` lowers the board, a negative one
    // raises it.
    static LevelPtr Lowered(LevelPtr level, float by) {
        for (LayerModel& layer : level->layer_list) {
            for (const JamPtr& jam : layer.jam_list) jam->position.y -= by;
            for (const ScrewPtr& screw : layer.screw_list) screw->position.y -= by;
        }
        return level;
    }

    /// What the planks cover on the screen.
    Rect BoardOnScreen() {
        // Starts empty rather than as a zero Rect, which would pull the origin into the union even
        // when no plank is there.
        std::optional<Rect> covered;
        for (const auto& [id, jam] : driver.World()->DicJamItems()) {
            const Rect bounds = jam->GetNode().Get<Collider>()->Bounds();
            covered = covered ? Rect{glm::min(covered->min, bounds.min), glm::max(covered->max, bounds.max)} : bounds;
        }
        return covered.value_or(Rect{});
    }

    // The default argument is evaluated on each call, so every plain Start gets a fresh six-row
    // level. The level has to be set before the game starts on it. Popups are cleared and the game
    // resumed after three frames, so that the clock and the boxes run when this returns.
    void Start(const LevelPtr& level = Ladder()) {
        GameDataController::Instance().SetCurrentLevel(level);
        GameDataController::Instance().StartGame();
        driver.StartGame("test");
        RunFrames(3);
        ViewUtils::ClearPopupView();
        driver.ResumeGame();
    }

    /// Takes the lowest screw of each colour named.
    void Take(std::initializer_list<int> colours) {
        for (int colour : colours) {
            Ref<ScrewItem> lowest;
            // There is no break, so the last match in the dictionary's order wins. A screw of the
            // colour must still be on the board, as `lowest` is used without a check. The
            // assertion below leaves only Take when it fails, not the test that called it.
            for (const auto& [id, screw] : driver.World()->DicScrewItem())
                if (id % kColours == colour) lowest = screw;
            ASSERT_EQ(lowest->TryCollect(), CollectStatus::Success);
            RunFrames();
        }
    }

    void Smash(int row) {
        driver.MoveJamScrewsToStageOrClearedScrewsPool(driver.GetScrewItemsOnJam(row));
        RunFrames();
    }

    // Goes from the last row down to row 0, the order in which Take also uses up a colour.
    void SmashAll(int rows) {
        for (int row = rows - 1; row >= 0; --row) Smash(row);
    }

    // Waits for exactly this status, so a game that ends some other way gives false.
    bool Reaches(GameStatus status) {
        return RunUntil([&] { return driver.Status() == status; });
    }

    void Revive() {
        ViewUtils::ClearPopupView();
        driver.Revive("ads");
    }

    DoubleStageArea& Area() { return *driver.World()->StageArea(); }
    GameState& State() { return driver.CurrentGameState(); }

    PlayerDataController& player = PlayerDataController::Instance();
    GamePlayController& driver = GamePlayController::Instance();
};

// The time does not grow evenly: the 7 units from 2 to 9 add 0.1 s, and so do the 11 units from 9
// to 20.
TEST(ScrewFlight, TakesLongerWithDistanceWithinLimits) {
    EXPECT_FLOAT_EQ(ScrewAnimItem::FlightTime(2), 0.2f);
    EXPECT_FLOAT_EQ(ScrewAnimItem::FlightTime(9), 0.3f);
    EXPECT_FLOAT_EQ(ScrewAnimItem::FlightTime(20), 0.4f);
}

// One screw is left in each of three rows, all of colour 0, so three taps fill the only box and
// empty the board at the same moment. The bound of 3 s tells the win by the last box from the
// later one by the empty board.
TEST_F(LevelFlowTest, TheLastBoxWinsBeforeTheEmptyBoardWould) {
    const LevelPtr level = Ladder(3);
    for (LayerModel& layer : level->layer_list) layer.screw_list.resize(1);
    Start(level);
    Take({0, 0, 0});
    const double lastTap = Time::Now();
    ASSERT_TRUE(Reaches(GameStatus::Completed));
    EXPECT_LT(Time::Now() - lastTap, 3);
    EXPECT_EQ(player.CurLevelIndex(), 2);

    // A won game is settled. None of these calls may change the status, and the second
    // CompleteGame may not move the player on to level 3.
    driver.GameFailed(FailType::Timer);
    driver.PauseGame();
    driver.ResumeGame();
    driver.CompleteGame();
    EXPECT_EQ(driver.Status(), GameStatus::Completed);
    EXPECT_EQ(player.CurLevelIndex(), 2);
}

// Smashing all rows frees more screws than the starting boxes can take. When the area reports
// itself complete, the count of cleared boxes is still below the number of stages, so a win that
// waited for that count to reach the total would not come at this point.
TEST_F(LevelFlowTest, BoxesFilledFromThePoolCountWithoutShowing) {
    Start();
    SmashAll(kRows);
    ASSERT_TRUE(RunUntil([&] { return Area().CheckGameComplete(); }));
    EXPECT_LT(driver.LevelClearBoxCount(), State().AllStagesCount());
    EXPECT_TRUE(Reaches(GameStatus::Completed));
}

TEST_F(LevelFlowTest, ARestartEndsWhateverTheLastAttemptHadPending) {
    // Restarts at every step of the way from the last screw to the win.
    for (double delay = 0; delay < 2.4; delay += 0.2) {
        Start(Ladder(3));
        SmashAll(3);
        RunSeconds(delay);
        ASSERT_EQ(driver.Status(), GameStatus::Ongoing) << delay;
        Start();
        // Outlasts a win left over from the smashed board, which would arrive here and end the new
        // game. The two boxes still in the area are the starting ones, so nothing pending may have
        // moved them either.
        RunSeconds(4.5);
        ASSERT_EQ(driver.Status(), GameStatus::Ongoing) << delay;
        ASSERT_EQ(Area().GetStageItemsCount(StageItemState::StillInArea), 2) << delay;
    }
}

// Colours 2, 3 and 4 have no box, so the five screws fill the holder and a loss is on its way when
// the player leaves. Neither that loss nor the direct calls afterwards may bring back a status, a
// ban on input or a world.
TEST_F(LevelFlowTest, ALevelThatWasLeftIsNeitherLostNorWon) {
    Start();
    Take({2, 2, 3, 3, 4});
    driver.BackToHome("test");
    RunSeconds(5);
    driver.GameFailed(FailType::NoSpace);
    driver.CompleteGame();
    EXPECT_EQ(driver.Status(), GameStatus::None);
    EXPECT_FALSE(driver.IsForbidOperation());
    EXPECT_FALSE(driver.World());
}

// The shader looks for a pixel's nearest hole only among those that its cell of the picture names: wherever a hole
// reaches, in the picture or in the shadow around it, that cell must name the nearest hole.
TEST_F(LevelFlowTest, EachCellOfAPlankNamesTheNearestHoleWhereverAHoleReaches) {
    const GameDataController& data = GameDataController::Instance();
    // Level indices start at 0, so this is the last level of the bundle.
    Start(data.LoadLevelModelByIndex(data.LevelCount() - 1));
    const GameWorld& world = *driver.World();
    // The cells along each side, and what a cell's stretch of the list is: its start plus this times its end.
    constexpr int kAlong = 8, kEnds = 256;
    // These two counters keep the test from passing on nothing: some pixel must have been
    // compared, and some cell must name fewer holes than its plank has.
    int shorterStretches = 0, reachedPixels = 0;
    for (const auto& [id, jam] : world.DicJamItems()) {
        const Ref<JamRenderer> renderer = jam->GetNode().GetInChildren<JamRenderer>();
        const Material& material = *renderer->CurrentMaterial();
        const std::span<const float> cells = material.GetFloats("_HolesInCell");
        ASSERT_EQ(cells.size(), static_cast<size_t>(kAlong * kAlong));
        const std::span<const float> xs = material.GetFloats("_CirclesPosX");
        const std::span<const float> ys = material.GetFloats("_CirclesPosY");
        const Vec2 size = renderer->GetSprite()->size;
        std::vector<Vec2> holes;
        for (const int screw : world.DicJamScrew().at(id)) {
            const ScrewItem& item = *world.DicScrewItem().at(screw);
            // Screws that are leaderboard tokens do not count among the holes expected here.
            if (item.Model()->IsLeaderboardToken()) continue;
            // Turns the screw's place into pixels from the corner of the sprite, the space of
            // _CirclesPosX and _CirclesPosY. On a sprite of 200 by 100, a screw at the middle
            // gives (100, 50).
            const Vec2 local = jam->GetNode().ToLocal(item.GetNode().WorldPosition());
            holes.push_back(local * kPixelsPerUnit + size / 2.f);
        }
        const float reach = jam->JamHoleRadius() + jam->JamHoleEdgeWidth();
        // Searches the half-open range from `from` to `to` and gives INFINITY when it is empty. A
        // plank without holes is therefore skipped at every pixel, and a cell with an empty
        // stretch fails as soon as a hole reaches into it.
        const auto nearest = [](Vec2 pixel, auto&& holeAt, int from, int to) {
            float distance = INFINITY;
            for (int i = from; i < to; ++i) distance = std::min(distance, glm::distance(pixel, holeAt(i)));
            return distance;
        };
        const auto listed = [&](int i) { return Vec2(xs[i], ys[i]); };
        const auto any = [&](int i) { return holes[i]; };
        for (float y = -16; y <= size.y + 16; y += 1.5f) {
            for (float x = -16; x <= size.x + 16; x += 1.5f) {
                const Vec2 pixel(x, y);
                // Pixels in the 16-wide margin belong to the nearest border cell. With a width of
                // 160, x = -16 gives -0.8, cut to 0, and x = 176 gives 8.8, cut to 8 and held at
                // 7. Without the clamp the index would leave the 64 cells.
                const glm::ivec2 cell = glm::clamp(glm::ivec2(pixel / size * float(kAlong)), 0, kAlong - 1);
                // For example 1795 is 3 + 256 * 7: the stretch starts at hole 3 and ends before
                // hole 7.
                const int stretch = static_cast<int>(cells[cell.y * kAlong + cell.x]);
                const float truly = nearest(pixel, any, 0, static_cast<int>(holes.size()));
                if (truly > reach) continue;
                ++reachedPixels;
                ASSERT_NEAR(nearest(pixel, listed, stretch % kEnds, stretch / kEnds), truly, 1e-3f)
                    << id << " " << x << "," << y;
            }
        }
        for (const float cell : cells) {
            const int stretch = static_cast<int>(cell);
            // If every cell listed all holes, the comparison above would pass too, so at least one
            // stretch has to be shorter than the full list.
            shorterStretches += stretch / kEnds - stretch % kEnds < std::ssize(holes);
        }
    }
    EXPECT_GT(reachedPixels, 0);
    EXPECT_GT(shorterStretches, 0);
}

// CoversOfAll must give the same as CoversOf asked screw by screw, in the order of the ids asked,
// whatever its output storage held before and wherever the planks stand now.
TEST_F(LevelFlowTest, TheCoversOfAllScrewsFollowThePlanksAsTheyMove) {
    Start();
    const GameWorld& world = *driver.World();
    const std::shared_ptr<const IScrewBoard> board = LiveLevel::BoardOf(driver.World());
    std::vector<int> ids;
    for (const auto& [id, screw] : world.DicScrewItem()) ids.push_back(id);
    using Covers = std::vector<std::vector<std::pair<ScrewCover::Kind, int>>>;
    // Keeps the kind and id of each cover, which can be compared as plain values. The order of the
    // covers over a screw still counts.
    const auto listed = [](const std::vector<std::vector<ScrewCover>>& covers) {
        Covers plain;
        for (const std::vector<ScrewCover>& over : covers) {
            auto& screw = plain.emplace_back();
            for (const ScrewCover& cover : over) screw.emplace_back(cover.kind, cover.id);
        }
        return plain;
    };
    const auto oneByOne = [&] {
        std::vector<std::vector<ScrewCover>> covers;
        for (int id : ids) covers.push_back(board->CoversOf(id));
        return listed(covers);
    };
    // Each answer goes into the storage of the one before.
    std::vector<std::vector<ScrewCover>> kept;
    const auto all = [&](const std::vector<int>& asked) {
        board->CoversOfAll(asked, kept);
        return listed(kept);
    };
    const Covers atFirst = all(ids);
    EXPECT_EQ(atFirst, oneByOne());
    EXPECT_EQ(all(ids), atFirst);
    // Screws asked in another order than the board's, and one that is not there.
    Covers backwards = all(std::vector<int>(ids.rbegin(), ids.rend()));
    // The answers come in the order of the ids asked, so turning them round must give the first
    // answer again.
    std::ranges::reverse(backwards);
    EXPECT_EQ(backwards, atFirst);
    // An unknown screw makes the call throw instead of yielding an empty entry. The next call
    // reuses `kept`, so it must also overwrite whatever this one left there.
    EXPECT_THROW(all({ids.back(), ids.front(), -7}), std::out_of_range);
    // The same screws asked again once the rows of planks stand over one another.
    for (const auto& [id, jam] : world.DicJamItems()) jam->GetNode().SetWorldPosition(Vec2(0, 1));
    // Moving the nodes is the only thing that changed, so an answer remembered from the earlier
    // calls would show up here as equal to atFirst.
    const Covers moved = all(ids);
    EXPECT_NE(moved, atFirst);
    EXPECT_EQ(moved, oneByOne());
}

TEST_F(LevelFlowTest, TheScrewsOfAllJamsAreThoseOfEachJam) {
    Start();
    const std::shared_ptr<const IScrewBoard> board = LiveLevel::BoardOf(driver.World());
    std::vector<int> jams;
    // Each id goes in at the front, so the jams are asked in the reverse of the dictionary's
    // order.
    for (const auto& [id, jam] : driver.World()->DicJamItems()) jams.insert(jams.begin(), id);
    ASSERT_GT(jams.size(), 1u);
    jams.push_back(-7);  // No such jam.
    std::vector<std::vector<int>> oneByOne;
    for (int jam : jams) oneByOne.push_back(board->ScrewsPinnedTo(jam));
    // Into storage that held other answers.
    std::vector<std::vector<int>> pinned(jams.size() + 2, {-1, -2});
    board->ScrewsPinnedToAll(jams, pinned);
    EXPECT_EQ(pinned, oneByOne);
    EXPECT_TRUE(oneByOne.back().empty());
    EXPECT_GT(std::ranges::count_if(oneByOne, [](const std::vector<int>& screws) { return !screws.empty(); }), 1);
}

// A board is scaled about the middle of the screen until it meets a side, 43% of the upper half or a line 4 units above
// the lower edge, and no further than 1.25; it is never moved.
TEST_F(LevelFlowTest, ABoardGrowsUntilItMeetsItsRoomOnTheScreen) {
    enum class Limit { Top, Bottom, Side, Most };
    // The same three-row board meets a different limit depending on how far it is lowered and on
    // the shape of the screen. Lowered by 2.5 it meets the sides at 1080x1920, while 1080x1440
    // leaves it room to reach the full 1.25.
    const struct {
        Vec2 screen;
        float lowered;
        Limit limit;
    } cases[] = {
        {{1080, 1920}, 0, Limit::Top},     {{1080, 1920}, 6, Limit::Bottom},  {{1080, 1920}, 4.5f, Limit::Bottom},
        {{1080, 1920}, 2.5f, Limit::Side}, {{1080, 2400}, 2.5f, Limit::Side}, {{1080, 1440}, 2.5f, Limit::Most},
        {{1080, 2400}, 0, Limit::Side},
    };
    constexpr float kNear = 2e-3f;
    for (const auto& [screen, lowered, limit] : cases) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << ", lowered by " << lowered);
        // Set before Start, so that the level is laid out for this screen.
        Screen::SetSize(int(screen.x), int(screen.y));
        Start(Lowered(Ladder(3), lowered));
        const Rect view = Camera::View();
        const Rect board = BoardOnScreen();
        // The board grows about x = 0, so the side that lies further out meets the edge first:
        // bounds from -5.1 to 4.8 give 5.1.
        const float top = 0.43f * view.max.y, bottom = view.min.y + 4, side = std::max(board.max.x, -board.min.x);
        const float scale = driver.World()->GetNode().Find("Layers")->Scale().x;
        // No limit may be passed in any case; the switch then checks that the named one is
        // actually met.
        EXPECT_LE(board.max.y, top + kNear);
        EXPECT_GE(board.min.y, bottom - kNear);
        EXPECT_LE(side, view.max.x + kNear);
        EXPECT_LE(scale, 1.25f);
        switch (limit) {
            case Limit::Top:
                EXPECT_NEAR(board.max.y, top, kNear);
                break;
            case Limit::Bottom:
                EXPECT_NEAR(board.min.y, bottom, kNear);
                break;
            case Limit::Side:
                EXPECT_NEAR(side, view.max.x, kNear);
                break;
            case Limit::Most:
                EXPECT_FLOAT_EQ(scale, 1.25f);
                break;
        }
        EXPECT_EQ(driver.World()->GetNode().Find("Layers")->LocalPosition(), Vec2(0));
    }
    // The size is static state of Screen and would otherwise carry over to whatever runs next.
    Screen::SetSize(1080, 1920);
}

// The board of one level and of another before it share a rebuilt root, which must not keep anything of the other.
TEST_F(LevelFlowTest, ALevelsBoardStandsWhereverTheLevelBeforeItStood) {
    const auto screws = [&] {
        std::vector<Vec2> positions;
        for (const auto& [id, screw] : driver.World()->DicScrewItem())
            positions.push_back(screw->GetNode().WorldPosition());
        return positions;
    };
    Start(Ladder(3));
    const std::vector<Vec2> first = screws();
    // One board with more rows, one lower and one higher, so a scale or an offset kept from any of
    // them would shift the screws compared below.
    for (const LevelPtr& before : {Ladder(), Lowered(Ladder(3), 6), Lowered(Ladder(3), -2)}) {
        Start(before);
        Start(Ladder(3));
        const std::vector<Vec2> again = screws();
        // Asserted, because the loop reads `again` with the indices of `first`.
        ASSERT_EQ(again.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_NEAR(again[i].x, first[i].x, 1e-4f) << i;
            EXPECT_NEAR(again[i].y, first[i].y, 1e-4f) << i;
        }
    }
}

// No plank has the id 77. Start still runs to its end, and its ResumeGame must not bring a refused
// level into play.
TEST_F(LevelFlowTest, AnUnsoundLevelIsRefused) {
    const LevelPtr level = Ladder();
    level->layer_list[2].screw_list[0]->connect_jam_id = 77;
    Start(level);
    EXPECT_TRUE(Logged("pins jam 77"));
    EXPECT_FALSE(driver.IsInGame());
}

// None of the five screws has a box, so the holder gets 2, 3, 3, 4, 3 and is full. Index 1 is a 3,
// the commonest type with three screws. The revive spends one of the two ad boxes on it, which
// takes all three, though the pause falls in between.
TEST_F(LevelFlowTest, ARevivesBoxWaitsOutAPauseAndTheFirstReasonStays) {
    Start();
    Take({2, 3, 3, 4, 3});
    ASSERT_TRUE(Reaches(GameStatus::Failed));
    driver.GameFailed(FailType::Bomb);
    EXPECT_EQ(driver.GetEndReason(), "no_space");
    const int commonest = State().HolderScrews()[1]->screw_id;

    Revive();
    driver.PauseGame();
    RunSeconds(3);
    driver.ResumeGame();
    EXPECT_TRUE(RunUntil([&] { return State().ScrewsCountInHolder(commonest) == 0; }));
    EXPECT_EQ(Area().GetValidVideoStageItems().size(), 1u);
}

// With both ad boxes already opened, colour 4 still has no box, so five of its screws fill the
// holder. The revive then has no box to open and moves all five to the cleared pool.
TEST_F(LevelFlowTest, WithoutAdBoxesAReviveUsesTheMagnet) {
    Start();
    for (const auto& adBox : Area().GetValidVideoStageItems())
        Area().UnlockVideoStageItem(adBox->Index(), adBox->GetNode().LocalPosition());
    RunSeconds(1);
    Take({4, 4, 4, 4, 4});
    ASSERT_TRUE(Reaches(GameStatus::Failed));
    Revive();
    ASSERT_TRUE(RunUntil([&] { return State().HolderScrewsCount() == 0; }));
    EXPECT_EQ(State().ClearedScrewsPool().size(), 5u);
}

// The limit is 3 s, and 1.5 s after the tap the 1.5 s left read as 2, also after the pause. The
// time used is 8: 5 s before the tap and 3 s on the clock, without the 5 s paused. The revive
// gives the full 3 s back and waits for a tap again, so the same steps read 2 once more.
TEST_F(LevelFlowTest, TheClockRunsFromTheFirstTapStopsInAPauseAndIsRestoredByARevive) {
    const LevelPtr level = Ladder();
    level->time_limit = 3;
    Start(level);
    RunSeconds(5);
    Take({0});
    RunSeconds(1.5);
    driver.PauseGame();
    RunSeconds(5);
    EXPECT_EQ(driver.LeftTime(), 2);
    driver.ResumeGame();
    ASSERT_TRUE(Reaches(GameStatus::Failed));
    EXPECT_EQ(driver.GetEndReason(), "time_out");
    EXPECT_EQ(driver.GetLevelUseTime(), 8);

    Revive();
    RunSeconds(5);
    Take({0});
    RunSeconds(1.5);
    EXPECT_EQ(driver.LeftTime(), 2);
    EXPECT_EQ(driver.Status(), GameStatus::Ongoing);
}

// The three taps send off the first box, and its successor gets its last screw while still moving
// in. It must finish the way before it closes. Its place is x = -6, the first of four places 4
// apart about the middle: two boxes and two ad boxes.
TEST_F(LevelFlowTest, ABoxFilledOnItsWayInClosesInItsPlace) {
    Start();
    Take({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Area().GetStageItemsCount(StageItemState::MovingInToArea) == 1; }));
    const Ref<StageItem> arriving = Area().GetStageItemByIndex(0);
    for (int row : {5, 4, 3}) Smash(row);
    ASSERT_TRUE(arriving->CollectCompleted());

    float lastX = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The reference turns empty when the box is destroyed, so lastX keeps the last place at
        // which it stood.
        if (arriving) lastX = Area().GetNode().ToLocal(arriving->GetNode().WorldPosition()).x;
        return !arriving;
    }));
    EXPECT_NEAR(lastX, -6, 0.01);
}

// Two screws per row make one box each of colours 0 and 1. When the first is gone nothing replaces
// it, and the three left, one box and two ad boxes, move to -4, 0 and 4.
TEST_F(LevelFlowTest, TheRowClosesUpAroundTheLastBoxes) {
    const LevelPtr level = Ladder(3);
    for (LayerModel& layer : level->layer_list) layer.screw_list.resize(2);
    Start(level);
    Take({0, 0, 0});
    RunSeconds(3);
    std::vector<float> places = {Area().GetStageItemByIndex(1)->GetNode().LocalPosition().x};
    for (const auto& adBox : Area().GetValidVideoStageItems()) places.push_back(adBox->GetNode().LocalPosition().x);
    EXPECT_THAT(places, ElementsAre(FloatNear(-4, 0.01), FloatNear(0, 0.01), FloatNear(4, 0.01)));
}

TEST_F(LevelFlowTest, AForbidLastsFourSecondsFromTheLatestRequest) {
    driver.SetForbidOperation(true);
    RunSeconds(3);
    driver.SetForbidOperation(true);
    RunSeconds(3.9);
    EXPECT_TRUE(driver.IsForbidOperation());
    RunSeconds(0.2);
    EXPECT_FALSE(driver.IsForbidOperation());
}

}  // namespace
}  // namespace nuvora
