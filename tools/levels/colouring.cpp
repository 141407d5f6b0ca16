#include "levels/colouring.h"

#include <numeric>
#include <ranges>

#include "board/model/level_model.h"
#include "levels/campaign.h"
#include "platform/random.h"

namespace nuvora::levels {
namespace {

constexpr int kLastFixedLevel = 3;
/// The colours that are easiest to tell apart come first: red, yellow, blue, green, purple, orange, pink, grey, teal.
constexpr int kColoursByContrast[kScrewColorCount] = {6, 8, 0, 3, 7, 4, 5, 2, 1};
/// The game fills the top layers from the first four weights, so those must go further.
constexpr int kLeadingColours = 4;
constexpr double kLeadingWeight = 1.1;

std::vector<int> TypesOf(const LevelPlan& plan, RandomGenerator& random) {
    std::vector<int> types(kColoursByContrast, kColoursByContrast + plan.colours);
    if (!plan.Has(GuideId::AttributeShape)) return types;
    // Each shaped type takes the colour of a plain one, so that the shape matters.
    const int shaped = std::min(plan.colours / 2, kScrewTypeCount / kScrewColorCount - 1);
    for (int shape = 1; shape <= shaped; ++shape)
        types[types.size() - shape] = shape * kScrewColorCount + types[shape - 1];
    random.Shuffle(types);
    return types;
}

/// One type for each box, in rounds, so that none stays away for long.
std::vector<int> DealBoxes(std::vector<int> types, int boxCount, RandomGenerator& random) {
    std::vector<int> boxes;
    while (std::ssize(boxes) < boxCount) {
        boxes.insert(boxes.end(), types.begin(), types.end());
        random.Shuffle(types);
    }
    boxes.resize(boxCount);
    return boxes;
}

/// Deals the boxes' screws from the top down. Each may stray by `stray` places, and the further, the harder the level.
void DealScrews(LevelModel& level, const std::vector<int>& boxes, double stray, RandomGenerator& random) {
    std::vector<std::pair<double, int>> deck;
    for (const int type : boxes) {
        for (int i = 0; i < kScrewsPerStage; ++i)
            deck.emplace_back(static_cast<double>(deck.size()) + random.NextDouble() * stray, type);
    }
    std::ranges::sort(deck);
    auto card = deck.begin();
    for (const LayerModel& layer : level.layer_list | std::views::reverse) {
        std::vector<ScrewPtr> screws = layer.screw_list;
        random.Shuffle(screws);
        for (const ScrewPtr& screw : screws) screw->screw_id = card++->second;
    }
}

std::vector<double> WeightsOf(int colours) {
    std::vector<double> weights(colours, 1);
    std::fill_n(weights.begin(), std::min(colours, kLeadingColours), kLeadingWeight);
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& weight : weights) weight = std::round(weight / sum * 1000) / 1000;
    return weights;
}

}  // namespace

void ColourScrews(LevelModel& level, const LevelPlan& plan, RandomGenerator& random) {
    constexpr double kStrayByMood[] = {9, 13, 16};
    const bool first = plan.number <= kLastFixedLevel;
    const std::vector<int> boxes = DealBoxes(TypesOf(plan, random), level.GetScrewsCount() / kScrewsPerStage, random);
    DealScrews(level, boxes, first ? kScrewsPerStage : kStrayByMood[static_cast<int>(plan.mood)], random);
    for (const int type : boxes) level.stage_list.push_back(StageModel::CreateEmptyStage(type, kScrewsPerStage));
    if (!first && !plan.Has(GuideId::AttributeShape)) level.screw_color_weight = WeightsOf(plan.colours);
}

}  // namespace nuvora::levels
