/*
 * Holds the shipped levels, and the generator that makes them, to the rules of the campaign.
 * Levels and config rows are read from the source tree, so the tests judge the files as they are
 * there. Some tests look at one level, some walk the config rows in their order, and the last
 * makes levels anew and compares them with the files as text.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/json.h"
#include "board/data/level_config.h"
#include "board/model/level_model.h"
#include "levels/campaign.h"
#include "levels/level_maker.h"
#include "levels/level_rules.h"
#include "levels/picture_book.h"
#include "levels/plank_library.h"
#include "packer/pack.h"
#include "shell/guides/guide_id.h"

namespace nuvora::levels {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

const std::filesystem::path kRoot = NUVORA_SOURCE_DIR;

class Levels : public testing::Test {
protected:
    // Parses the file on each call, so a test may spoil the level it gets without touching
    // another's.
    static LevelModel Shipped(const std::string& name) {
        return ParseJson<LevelModel>(ReadSource(kRoot / "content/levels" / (name + ".json")));
    }

    static std::vector<LevelConfigModel> Rows() {
        return ParseJson<GameData::LevelConfig>(ReadSource(kRoot / "content/configs/LevelConfig_DoubleBox.asset"))
            .LevelConfigs;
    }

    const PlankLibrary library{kRoot / "content/planks.txt"};
};

// Refers into the level, so that writing through it changes the level itself. It looks only in the
// first layer.
ScrewModel& Screw(LevelModel& level, int index = 0) { return *level.layer_list[0].screw_list[index]; }

// Gathers the obstacles from the level's content, not from what its config row claims, so that the
// two can be compared.
std::set<GuideId> ObstaclesIn(const LevelModel& level) {
    using enum GuideId;
    // Indexed by the number of the ScrewAttribute, so the order must follow that enum, and a new
    // attribute needs an entry here. The last two attributes share one guide.
    constexpr GuideId kGuides[] = {None,           AttributeLine, AttributeIce, AttributeBomb, AttributeShutter,
                                   AttributeChain, AttributeKey,  AttributeKey};
    std::set<GuideId> found;
    if (level.time_limit > 0) found.insert(AttributeTimer);
    for (const LayerModel& layer : level.layer_list) {
        for (const ScrewPtr& screw : layer.screw_list) {
            // Screw types from kScrewColorCount up count as shapes only in a level that sets no
            // colour weights.
            if (screw->screw_id >= kScrewColorCount && level.screw_color_weight.empty()) found.insert(AttributeShape);
            for (const auto& attribute : screw->screw_attributes)
                found.insert(kGuides[static_cast<int>(attribute.screw_attribute)]);
        }
    }
    return found;
}

TEST_F(Levels, TheCheckNamesEachBrokenRule) {
    // Each case pairs words of the expected complaint with a change that provokes it.
    const std::pair<const char*, void (*)(LevelModel&)> cases[] = {
        {"unknown shape", [](LevelModel& l) { l.layer_list[0].jam_list[0]->jam_id = 9999; }},
        {"used twice", [](LevelModel& l) { Screw(l).id = Screw(l, 1).id; }},
        {"not inside", [](LevelModel& l) { Screw(l).position *= 1.3f; }},
        {"touch", [](LevelModel& l) { Screw(l).position = Screw(l, 1).position + 0.1f; }},
        {"overlap",
         [](LevelModel& l) { l.layer_list[1].jam_list[0]->position = l.layer_list[1].jam_list[1]->position; }},
        {"is empty",
         [](LevelModel& l) { l.layer_list.push_back({.layer_id = static_cast<int>(l.layer_list.size())}); }},
        {"type 1 has 1 screws", [](LevelModel& l) { Screw(l).screw_id = 1; }},
        {"boxes do not match", [](LevelModel& l) { l.stage_list.pop_back(); }},
        {"1 keys for 0 locks", [](LevelModel& l) { Screw(l).screw_attributes = {{ScrewAttribute::Key}}; }},
        {"bad Line",
         [](LevelModel& l) {
             // The line is given the screw's own id as its value.
             Screw(l).screw_attributes = {{ScrewAttribute::Line, std::to_string(Screw(l).id)}};
         }},
        {"bad Chain",
         [](LevelModel& l) {
             Screw(l).screw_attributes = {{ScrewAttribute::Chain, "1,99"}};
         }},
        {"screw_id_count", [](LevelModel& l) { --l.screw_id_count; }},
        {"jam_id_count", [](LevelModel& l) { --l.jam_id_count; }},
        {"pixels across", [](LevelModel& l) { l.layer_list[0].jam_list[0]->scale = 3; }},
    };
    // The untouched level must pass first, or a complaint below could come from the level and not
    // from the change.
    EXPECT_THAT(FindBrokenRules(Shipped("Level_001"), library), IsEmpty());
    for (const auto& [words, spoil] : cases) {
        LevelModel level = Shipped("Level_001");
        spoil(level);
        // Other complaints may come along, since one change can break several rules.
        EXPECT_THAT(FindBrokenRules(level, library), Contains(HasSubstr(words)));
    }
}

// The tutorial points at three screws of the first box's colour, whichever that is.
TEST_F(Levels, NoScrewOfTheFirstLevelIsCovered) {
    const LevelModel level = Shipped("Level_001");
    std::vector<Vec2> below;
    for (const LayerModel& layer : level.layer_list) {
        for (const JamPtr& jam : layer.jam_list) {
            // At this point `below` has the screws of the earlier layers only; those of the jam's
            // own layer are added after its jams are checked.
            for (const Vec2 screw : below) EXPECT_FALSE(Place(*jam, library).IsWithin(kCoverRadius, screw)) << jam->id;
        }
        // Screws are stored in world units, while the placed shape is measured in pixels.
        for (const ScrewPtr& screw : layer.screw_list) below.push_back(screw->position * kPixelsPerWorldUnit);
    }
}

TEST_F(Levels, EachObstacleComesFirstAloneInAnEasyLevelThatAnnouncesIt) {
    // Grows row by row, so the test depends on the rows standing in the order of play.
    std::set<GuideId> known;
    for (const LevelConfigModel& row : Rows()) {
        const LevelModel level = Shipped(row.LevelName);
        const std::set<GuideId> found = ObstaclesIn(level);
        if (row.UnlockType.starts_with("Attribute")) {
            known.insert(*ParseEnum<GuideId>(row.UnlockType));
            // The announcing level must have this obstacle and no other, not even one that is
            // already known.
            EXPECT_EQ(found, std::set{*ParseEnum<GuideId>(row.UnlockType)}) << row.Id;
            EXPECT_FALSE(level.is_hard) << row.Id;
        }
        // A row may use only what it or an earlier row has announced. Both sets are sorted, as
        // std::ranges::includes needs.
        EXPECT_TRUE(std::ranges::includes(known, found)) << row.Id;
    }
    // Six guides from the table in ObstaclesIn (line, ice, bomb, shutter, chain, key) and the
    // timer and the shape make eight.
    EXPECT_EQ(known.size(), 8);
}

TEST_F(Levels, EveryRowUsesAllPhasesAndRelentsInTheEnd) {
    for (const LevelConfigModel& row : Rows()) {
        std::set<ScrewDiffCurveItemValue> phases;
        for (const NuvoraDiffCurve& curve : row.DiffCurves) {
            for (const NuvoraDiffCurveItem& item : curve.Items) phases.insert(item.Diff);
        }
        // Ends the test on a failure, so a row without curves, which has no phases, never reaches
        // the call of back() below.
        ASSERT_EQ(phases.size(), 3) << row.Id;
        EXPECT_EQ(row.DiffCurves.back().ToString(), "easy:1;") << row.Id;
    }
}

// The shipped files must be what the generator makes now, or the next level made anew would move all the others'
// boards as well.
TEST_F(Levels, TheGeneratorRepeatsItselfKeepsTheRulesAndMadeTheShippedFiles) {
    const PictureBook book = PictureBook::Read(kRoot / "tools/levels/pictures.txt", library);
    // A few numbers stand for the whole campaign, as each level is made twice here.
    for (const int number : {21, 31, 32, 160}) {
        const LevelModel level = MakeLevel(number, book, library);
        EXPECT_THAT(FindBrokenRules(level, library), IsEmpty()) << number;
        const std::string text = ToJsonText(level);
        // The second making in the same process would differ if the generator drew on anything
        // left over from the first.
        EXPECT_EQ(text, ToJsonText(MakeLevel(number, book, library))) << number;
        // Compared as text, so a change in how the JSON is written fails as well as a change in
        // the level.
        EXPECT_EQ(text, ReadSource(kRoot / "content/levels" / (LevelPlan::Of(number).Name() + ".json"))) << number;
    }
}

}  // namespace
}  // namespace nuvora::levels
