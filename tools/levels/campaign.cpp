#include "levels/campaign.h"

#include <fmt/format.h>
#include <span>

#include "base/math.h"
#include "platform/random.h"

namespace nuvora::levels {
namespace {

using enum GuideId;
using enum ScrewDiffCurveItemValue;

constexpr std::pair<int, GuideId> kUnlocks[] = {
    {3, UnlockHole},      {6, UnlockHammer},      {8, UnlockBox},       {9, AttributeLine},
    {11, AttributeIce},   {16, AttributeShutter}, {18, AttributeShape}, {21, AttributeKey},
    {23, AttributeChain}, {26, AttributeBomb},    {28, AttributeTimer},
};

constexpr int kFirstHardLevel = 10;
constexpr int kHardEvery = 5;

/// Level numbers and values of a normal level; straight lines join them.
constexpr Vec2 kScrews[] = {{1, 12},  {2, 18},  {3, 18},  {5, 27},    {10, 39},
                            {20, 54}, {30, 66}, {60, 96}, {120, 132}, {200, 162}};
constexpr Vec2 kColours[] = {{1, 3}, {3, 3}, {4, 4}, {9, 4.6}, {20, 5.4}, {50, 6.4}, {120, 7.4}, {200, 8}};
constexpr Vec2 kObstacleKinds[] = {{1, 0}, {12, 0.7}, {30, 1.2}, {80, 2}, {200, 2.8}};
constexpr float kScrewsPerLayer = 16;
constexpr int kFewestLayers = 4, kMostLayers = 12;

/// From the mildest to the harshest. A level starts somewhere on this ladder and steps down with every lost attempt.
const NuvoraDiffCurve kCurves[] = {
    {{{easy, 1}}},
    {{{easy, 0.8f}, {puzzle, 0.9f}, {stuck, 0.95f}, {easy, 1}}},
    {{{easy, 0.45f}, {puzzle, 0.6f}, {easy, 0.85f}, {stuck, 0.9f}, {easy, 1}}},
    {{{easy, 0.25f}, {puzzle, 0.45f}, {easy, 0.6f}, {puzzle, 0.72f}, {stuck, 0.76f}, {easy, 1}}},
    {{{easy, 0.15f}, {puzzle, 0.4f}, {easy, 0.5f}, {puzzle, 0.68f}, {stuck, 0.78f}, {easy, 1}}},
};

struct MoodTuning {
    float size;
    float moreColours;
    /// Rungs of `kCurves`, one for each attempt.
    std::vector<int> curves;
};

const MoodTuning kMoods[] = {{0.72f, -1, {1, 1, 0}}, {1, 0, {2, 1, 0}}, {1.18f, 1, {4, 2, 0}}};
/// From here on, normal levels start a rung higher.
constexpr int kSeasonedLevel = 41;

float ValueAt(std::span<const Vec2> line, int number) {
    const auto x = static_cast<float>(number);
    const auto to = std::find_if(line.begin() + 1, line.end() - 1, [&](Vec2 point) { return point.x >= x; });
    return Lerp(to[-1].y, to->y, InverseLerp(to[-1].x, to->x, x));
}

bool IsHard(int number) { return number >= kFirstHardLevel && number % kHardEvery == 0; }
bool IsObstacle(GuideId id) { return id >= AttributeLine; }

GuideId UnlockAt(int number) {
    const auto found = std::ranges::find(kUnlocks, number, &std::pair<int, GuideId>::first);
    return found == std::end(kUnlocks) ? None : found->second;
}

Mood MoodOf(int number) {
    if (IsHard(number)) return Mood::Hard;
    return IsHard(number - 1) || IsObstacle(UnlockAt(number)) ? Mood::Gentle : Mood::Normal;
}

/// A new obstacle comes alone, and again in the next level; after that it is one of those to draw from.
std::vector<GuideId> ObstaclesOf(const LevelPlan& plan) {
    if (IsObstacle(plan.unlock)) return {plan.unlock};
    std::vector<GuideId> known;
    for (const auto& [number, id] : kUnlocks) {
        const bool suits = id != AttributeTimer || plan.mood == Mood::Normal;
        if (number < plan.number && IsObstacle(id) && suits) known.push_back(id);
    }
    RandomGenerator random(plan.number);
    random.Shuffle(known);
    std::ranges::stable_partition(known,
                                  [&](GuideId id) { return id == UnlockAt(plan.number - 1) && id != AttributeTimer; });
    const double kinds =
        ValueAt(kObstacleKinds, plan.number) * (plan.mood == Mood::Gentle ? 0.4 : 1) + random.NextDouble();
    known.resize(std::min(known.size(), static_cast<size_t>(kinds)));
    return known;
}

}  // namespace

LevelPlan LevelPlan::Of(int number) {
    LevelPlan plan{.number = number, .mood = MoodOf(number), .unlock = UnlockAt(number)};
    const MoodTuning& tuning = kMoods[static_cast<int>(plan.mood)];
    const float screws = ValueAt(kScrews, number) * tuning.size;
    plan.screws = RoundToInt(screws);
    plan.layers = std::clamp(RoundToInt(screws / kScrewsPerLayer), kFewestLayers, kMostLayers);
    plan.colours = RoundToInt(ValueAt(kColours, number) + tuning.moreColours);
    plan.obstacles = ObstaclesOf(plan);
    return plan;
}

std::string LevelPlan::Name() const { return fmt::format("Level_{:03}", number); }

bool LevelPlan::Has(GuideId obstacle) const { return std::ranges::count(obstacles, obstacle) > 0; }

LevelConfigModel LevelPlan::Row() const {
    LevelConfigModel row{
        .Id = number, .LevelName = Name(), .UnlockType = unlock == None ? "" : std::string(EnumName(unlock))};
    std::vector<int> rungs = kMoods[static_cast<int>(number < kFirstHardLevel ? Mood::Gentle : mood)].curves;
    if (mood == Mood::Normal && number >= kSeasonedLevel) ++rungs[0];
    for (const int rung : rungs) row.DiffCurves.push_back(kCurves[rung]);
    return row;
}

}  // namespace nuvora::levels
