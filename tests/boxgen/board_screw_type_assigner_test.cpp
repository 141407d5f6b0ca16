/*
 * Colours whole levels through AssignLevelBoardScrewsType, then checks its steps one by one: the
 * pool planned from the weights, the sequence drawn from it for one layer, and the evening out of
 * such a sequence. LevelOf builds the levels and ColourCounts reads the result back.
 */
#include "boxgen/board_screw_type_assigner.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/random.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using Assigner = BoardScrewTypeAssigner;

/// Every screw starts with a type that the assigner never gives.
constexpr int kUnassigned = 20;

LevelModel LevelOf(const std::vector<int>& screwsInLayers, std::vector<double> weights) {
    LevelModel level;
    level.screw_color_weight = std::move(weights);
    for (int count : screwsInLayers)
        level.layer_list.emplace_back().screw_list = StageModel::CreateEmptyStage(kUnassigned, count).screw_list;
    return level;
}

std::map<int, int> ColourCounts(const LevelModel& level) {
    std::map<int, int> counts;
    for (const LayerModel& layer : level.layer_list)
        for (const ScrewPtr& screw : layer.screw_list) ++counts[screw->screw_id];
    return counts;
}

TEST(ScrewTypeAssigner, LeavesAloneALevelWithoutWeightsOrWholeTrios) {
    for (LevelModel level : {LevelOf({6}, {}), LevelOf({7}, {1})}) {
        Assigner().AssignLevelBoardScrewsType(level);
        EXPECT_EQ(ColourCounts(level)[kUnassigned], level.GetScrewsCount());
    }
}

TEST(ScrewTypeAssigner, EveryColourComesInTriosWhateverTheWeights) {
    const std::vector<std::vector<double>> weightLists = {
        {1}, {0.5, 0.5}, {0.1, 0.1}, {1, 1, 1, 1}, {-0.5, 0.9, 0.6}, {1e30, 0.2}, {0}, std::vector(12, 0.11)};
    for (int seed = 0; seed < 80; ++seed) {
        Random::Seed(seed);
        std::vector<int> layers(1 + seed % 13);
        for (int& count : layers) count = Random::Range(0, 18);
        // Adds one to three screws, so that the total is a whole number of trios and never zero:
        // 19 gets two more, 18 gets three. Otherwise the level would be left alone, as in the test
        // above.
        layers.back() += 3 - LevelOf(layers, {}).GetScrewsCount() % 3;
        LevelModel level = LevelOf(layers, weightLists[seed % weightLists.size()]);
        Assigner().AssignLevelBoardScrewsType(level);
        for (const auto& [colour, count] : ColourCounts(level)) {
            EXPECT_LT(colour, kScrewColorCount) << "seed " << seed;
            EXPECT_EQ(count % 3, 0) << "seed " << seed;
        }
    }
}

TEST(ScrewTypeAssigner, PlansInSinglePrecisionWithHalvesToEven) {
    // The shares are 2.5, 3.5 and 4 trios, which round to 2, 4 and 4. In double precision 0.35f *
    // 10 stays just under 3.5 and would round to 3.
    EXPECT_THAT(Assigner::GetWeightedScrewsPool({0.25f, 0.35f, 0.4f}, 10), ElementsAre(6, 12, 12, 0, 0, 0, 0, 0, 0));
}

TEST(ScrewTypeAssigner, LetsTheGroupsInByDepth) {
    Assigner::Pool pool;
    pool.fill(30);
    struct Case {
        int layer, layers, highestType;
    };
    // Thirty of each type means that none runs out, so only the depth decides. It is no fixed
    // fraction: layer 7 of 15 stops at type 4, while 6 of 13 already reaches 6.
    for (const auto [layer, layers, highestType] :
         {Case{4, 5, 3}, {5, 5, 8}, {5, 10, 6}, {6, 10, 8}, {5, 13, 4}, {6, 13, 6}, {7, 15, 4}, {9, 15, 8}}) {
        const auto sequence = Assigner::GenerateScrewPoolForLayer(layer, 3, pool, layers, {8, 6, 4, 3});
        EXPECT_EQ(sequence.front(), highestType) << layer << " of " << layers;
        EXPECT_EQ(std::ranges::max(sequence), highestType);
    }
}

TEST(ScrewTypeAssigner, TopLayersExhaustTheFirstGroupBeforeBorrowing) {
    EXPECT_THAT(Assigner::GenerateScrewPoolForLayer(1, 11, {6, 0, 0, 0, 6, 3, 0, 3, 0}, 8, {}),
                ElementsAre(0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 5));
}

TEST(ScrewTypeAssigner, BalancingPrefersAnAbsentTypeThenTheRarest) {
    Assigner::Types sequence = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 3};
    // The first three 1s become the absent 4 and the first three 2s become 3, which occurs once.
    // No type then occurs more than four times, and the second call changes nothing although 5 is
    // absent.
    EXPECT_THAT(Assigner::BalanceScrewSequence(sequence, {1, 2, 3, 4}), ElementsAre(std::pair(1, 4), std::pair(2, 3)));
    EXPECT_THAT(sequence, ElementsAre(4, 3, 4, 3, 4, 3, 1, 2, 1, 2, 1, 3));
    EXPECT_TRUE(Assigner::BalanceScrewSequence(sequence, {1, 2, 3, 4, 5}).empty());
}

}  // namespace
}  // namespace nuvora
