/*
 * Checks level data without running the game: reading and writing it as JSON, refusing unsound
 * levels, picking a difficulty curve and choosing the screws that become leaderboard tokens. The
 * levels are either parsed from one small valid text, which a test then damages in a single place,
 * or built by BoardOf and LevelOf with ids counted up from 0. Expected ids and messages follow
 * from that numbering, so a change to the text or to the builders shifts them.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "base/json.h"
#include "base/strings.h"
#include "board/data/leaderboard_token_placement.h"
#include "board/data/level_config.h"
#include "board/model/level_check.h"
#include "board/model/level_model.h"

namespace nuvora {
namespace {

using testing::ElementsAre;

// The round trip compares text with text, so the order of the fields, the spacing and the form of
// the numbers must be just what the writer produces. The other tests rely on its contents: plank
// 4, screw 7 that pins it, and id counts one above each.
constexpr const char* kLevelText =
    R"({"level_name":"A","time_limit":60,"is_hard":true,"force_display_layer":4,"screw_color_weight":[0.5],)"
    R"("layer_list":[{"layer_id":0,"layer_color_index":3,"screw_list":[{"id":7,"screw_id":12,"screw_attributes":)"
    R"([{"screw_attribute":3,"attribute_params":"5"}],"position":{"x":0.1,"y":-2.5},"connect_jam_id":4}],)"
    R"("jam_list":[{"id":4,"jam_id":9,"rotation":45.5,"position":{"x":1.5,"y":2.5},"is_lock":false,"scale":1.1,)"
    R"("v_mirror":false,"h_mirror":true}]}],"stage_list":[],"screw_id_count":8,"jam_id_count":5})";

TEST(LevelModel, WritesBackWhatItRead) { EXPECT_EQ(ToJsonText(ParseJson<LevelModel>(kLevelText)), kLevelText); }

// The handler below captures nothing and so collects here. The list is cleared before each case.
std::vector<std::string> reports;

TEST(LevelModel, AnIdCountBeyondItsRangeIsReportedAndHeldAtItsEnd) {
    const json::ReportRangesTo reporting([](const std::string& message) { reports.push_back(message); });
    const std::pair<const char*, int> cases[] = {
        {"8", 8}, {"1000000", 1000000}, {"1000001", 1000000}, {"2147483647", 1000000}, {"-1", 0}};
    for (const auto& [count, read] : cases) {
        reports.clear();
        const std::string text =
            ReplaceAll(kLevelText, R"("jam_id_count":5)", fmt::format(R"("jam_id_count":{})", count));
        // This name opens each report, which tells in which level the number stood.
        const json::Origin origin("Level_007");
        const auto level = ParseJson<LevelModel>(text);
        EXPECT_EQ(level.jam_id_count, read) << count;
        EXPECT_EQ(level.screw_id_count, 8) << count;
        // One report exactly when the value read differs from the one written. The screw count
        // next to it must stay untouched.
        EXPECT_EQ(reports.size(), read == ParseInt(count) ? 0u : 1u) << count;
        for (const std::string& report : reports)
            EXPECT_THAT(report,
                        testing::StartsWith(fmt::format(
                            "Level_007: jam_id_count is {}, outside 0 to 1000000; held it at {}", count, read)));
    }
}

TEST(LevelModel, ForcesTheTopLayersIntoColour) {
    auto level = ParseJson<LevelModel>(R"({"layer_list":[{},{},{},{},{},{}]})");
    // Of six layers, 0 to 5, the boundary lies between 1 and 2, so an unset force_display_layer
    // acts as four. Zero does not mean none: even the bottom layer is then in colour.
    EXPECT_FALSE(level.IsForceDisplayLayer(1));
    EXPECT_TRUE(level.IsForceDisplayLayer(2));
    level.force_display_layer = 0;
    EXPECT_TRUE(level.IsForceDisplayLayer(0));
}

TEST(LevelCheck, RefusesNumbersThatTheBoardCouldNotUse) {
    EXPECT_EQ(FindLevelDefect(ParseJson<LevelModel>(kLevelText)), std::nullopt);
    const std::pair<void (*)(LayerModel&), const char*> cases[] = {
        {[](LayerModel& layer) { layer.layer_id = 1; }, "has the id 1"},
        {[](LayerModel& layer) { layer.layer_color_index = 19; }, "unknown colour"},
        {[](LayerModel& layer) { layer.jam_list.push_back(layer.jam_list[0]); }, "jam id 4 is used twice"},
        {[](LayerModel& layer) { layer.screw_list.push_back(layer.screw_list[0]); }, "screw id 7 is used twice"},
        {[](LayerModel& layer) { layer.screw_list[0]->screw_id = -1; }, "unknown type"},
        {[](LayerModel& layer) { layer.screw_list[0]->connect_jam_id = 5; }, "pins jam 5"},
        {[](LayerModel& layer) { layer.jam_list[0]->scale = 1e30f; }, "out of bounds"},
    };
    // Jams and screws are held by pointer, so each case parses its own level rather than damaging
    // a shared one. A level without a defect gives an empty text, in which no message is found, so
    // a missed defect fails too.
    for (const auto& [damage, message] : cases) {
        auto level = ParseJson<LevelModel>(kLevelText);
        damage(level.layer_list[0]);
        EXPECT_THAT(FindLevelDefect(level).value_or(""), testing::HasSubstr(message));
    }
}

/// `layers` layers, each with so many planks and so many screws that pin nothing.
LevelModel BoardOf(int layers, int screws, int planks) {
    LevelModel level;
    for (int index = 0; index < layers; ++index) {
        LayerModel& layer = level.layer_list.emplace_back(LayerModel{.layer_id = index});
        // The level's id counts serve as the next free id and run on across the layers, so no id
        // is used twice and a refusal can only come from the amounts.
        for (int i = 0; i < planks; ++i)
            layer.jam_list.push_back(std::make_shared<JamModel>(JamModel{.id = level.jam_id_count++}));
        for (int i = 0; i < screws; ++i)
            layer.screw_list.push_back(std::make_shared<ScrewModel>(ScrewModel{.id = level.screw_id_count++}));
    }
    return level;
}

TEST(LevelCheck, BoundsTheWorkOfTheBoard) {
    // The limits themselves are allowed, and screws and planks are counted over the whole board: 4
    // layers of 100 screws make 400 and pass, 4 of 101 make 404 and do not, although no single
    // layer is over. An empty message stands for no defect.
    const std::pair<LevelModel, const char*> cases[] = {
        {BoardOf(20, 3, 1), ""},
        {BoardOf(21, 3, 1), "it has more than 20 layers"},
        {BoardOf(4, 100, 1), ""},
        {BoardOf(1, 401, 1), "it has more than 400 screws"},
        {BoardOf(4, 101, 1), "it has more than 400 screws"},
        {BoardOf(1, 3, 320), ""},
        {BoardOf(2, 3, 161), "it has more than 320 planks"},
    };
    for (const auto& [level, message] : cases) EXPECT_EQ(FindLevelDefect(level).value_or(""), message) << message;
}

TEST(DiffCurves, EachAttemptHasItsCurveAndTheLastServesTheRest) {
    using enum ScrewDiffCurveItemValue;
    LevelConfigModel row;
    EXPECT_EQ(row.GetGameDiffCurve(1), nullptr);
    row.DiffCurves = {{{{easy, 0.3f}, {puzzle, 0.3f}, {stuck, 0.8f}}}, {{{puzzle, 1}}}};
    // Attempts 0 and 1 share the first curve, and an attempt past the end, such as 9, gets the
    // last one. A row without curves gives null.
    EXPECT_EQ(row.GetGameDiffCurve(0), row.GetGameDiffCurve(1));
    EXPECT_EQ(row.GetGameDiffCurve(1)->ToString(), "easy:0.3;puzzle:0.3;stuck:0.8;");
    EXPECT_EQ(row.GetGameDiffCurve(9)->ToString(), "puzzle:1;");
    // An item holds up to and including its value, and the first that fits wins. So 0.3 is easy
    // although puzzle has the same value, 0.31 passes both and is stuck, and past the last value,
    // at 0.81, the answer is easy again.
    EXPECT_EQ(row.DiffCurves[0].GetDifficulty(0.3f), easy);
    EXPECT_EQ(row.DiffCurves[0].GetDifficulty(0.31f), stuck);
    EXPECT_EQ(row.DiffCurves[0].GetDifficulty(0.81f), easy);
}

/// Layers bottom first, each a list of (type, jam). Screws are numbered in that order.
LevelModel LevelOf(const std::vector<std::vector<std::pair<int, int>>>& layers) {
    // No planks are added, so the jam ids on the screws are all that placement has to go by.
    LevelModel level;
    for (const auto& screws : layers) {
        LayerModel& layer = level.layer_list.emplace_back();
        for (const auto& [type, jam] : screws)
            layer.screw_list.push_back(
                std::make_shared<ScrewModel>(ScrewModel{level.screw_id_count++, type, {}, {}, jam}));
    }
    return level;
}

std::vector<int> TokensAfter(LevelModel level, int trios) {
    PlaceLeaderboardTokens(level, trios);
    std::vector<int> ids;
    for (const LayerModel& layer : level.layer_list)
        for (const ScrewPtr& screw : layer.screw_list)
            if (screw->IsLeaderboardToken()) ids.push_back(screw->id);
    return ids;
}

TEST(TokenPlacement, KeepsToTheTopLayersAndToWholeTrios) {
    // Built anew for each call: TokensAfter copies the level, but the copy shares its screws, so
    // tokens placed by one call would still be there in the next.
    const auto level = [] {
        return LevelOf(
            {{{1, 0}, {1, 0}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {{2, 2}, {2, 2}, {3, 3}, {2, 3}, {3, 4}, {4, 4}}});
    };
    // The top layer has the ids 6 to 11. Colour 2 has a whole trio there, 6, 7 and 9, while colour
    // 3 has two screws and colour 4 one. The six of colour 1 lie further down, so five trios asked
    // give a single one.
    EXPECT_THAT(TokensAfter(level(), 5), ElementsAre(6, 7, 9));
    EXPECT_THAT(TokensAfter(level(), 0), ElementsAre());
    EXPECT_THAT(TokensAfter({}, 2), ElementsAre());
}

// Screws 3 and 4 are both colour 2 on jam 0, so one of them is enough there, the earlier, and 5
// and 6 bring in jams 1 and 2.
TEST(TokenPlacement, SpreadsOverTheJams) {
    // Colour 1 comes first but sits on one jam; colour 2 has a screw on each of three.
    EXPECT_THAT(TokensAfter(LevelOf({{{1, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 2}}}), 1),
                ElementsAre(3, 5, 6));
}

// Six screws of colour 1 against three of colour 2 still count as equal, and the colour that comes
// first gets the tokens. A seventh screw of colour 1 tips the choice to colour 2, whose ids have
// moved up to 7, 8 and 9.
TEST(TokenPlacement, AmongEqualTriosTakesTheScarcerColourThenTheFirst) {
    std::vector<std::pair<int, int>> screws(6, {1, 0});
    screws.insert(screws.end(), 3, {2, 0});
    EXPECT_THAT(TokensAfter(LevelOf({screws}), 1), ElementsAre(0, 1, 2));
    screws.insert(screws.begin(), {1, 0});
    EXPECT_THAT(TokensAfter(LevelOf({screws}), 1), ElementsAre(7, 8, 9));
}

}  // namespace
}  // namespace nuvora
