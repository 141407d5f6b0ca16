#include "levels/campaign.h"

#include <fmt/format.h>
#include <span>

#include "base/math.h"
#include "board/model/screw_model.h"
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
constexpr Vec2 kColours[] = {{1, 3}, {3, 3}, {4, 4}, {7, 5}, {12, 5.4}, {20, 5.8}, {50, 6.4}, {120, 7.4}, {200, 8}};
constexpr Vec2 kObstacleKinds[] = {{1, 0}, {12, 0.7}, {30, 1.2}, {80, 2}, {200, 2.8}};
constexpr float kScrewsPerLayer = 16;
constexpr int kFewestLayers = 4, kMostLayers = 12;

/// A stretch of a level in which the box generator turns against the player. It is measured in boxes, since each such
/// box is a fresh danger however long the level is. Early on, when few colours show, the danger is far smaller than
/// later.
struct Squeeze {
    ScrewDiffCurveItemValue phase;
    float from;
    int boxes;
};
using Squeezes = std::vector<Squeeze>;

const Squeezes kMild = {{puzzle, 0.15f, 1}, {stuck, 0.93f, 1}};
const Squeezes kFirm = {{puzzle, 0.12f, 3}, {puzzle, 0.55f, 1}, {stuck, 0.93f, 1}};
const Squeezes kHarsh = {{puzzle, 0.1f, 4}, {puzzle, 0.44f, 4}, {stuck, 0.76f, 2}};

struct MoodTuning {
    float size;
    float moreColours;
    /// One for each attempt: a level relents as the player loses it.
    std::vector<Squeezes> attempts;
};

const MoodTuning kMoods[] = {{0.72f, -1, {kMild, {}}}, {1, 0, {kFirm, kMild, {}}}, {1.18f, 1, {kHarsh, kFirm, {}}}};
/// Up to here every level has the curves of a gentle one.
constexpr int kLastMildLevel = 5;
/// Shapes tell screws apart less readily than colours do, and their levels can't be coloured afresh after a loss.
constexpr int kMostTypesWithShapes = 6;

NuvoraDiffCurve CurveOf(const Squeezes& squeezes, int boxCount) {
    NuvoraDiffCurve curve;
    for (const auto& [phase, from, boxes] : squeezes) {
        const float to = from + static_cast<float>(boxes) / static_cast<float>(boxCount);
        curve.Items.push_back({easy, from});
        curve.Items.push_back({phase, std::min(std::round(to * 1000) / 1000, 0.99f)});
    }
    curve.Items.push_back({easy, 1});
    return curve;
}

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
    if (plan.Has(AttributeShape)) plan.colours = std::min(plan.colours, kMostTypesWithShapes);
    return plan;
}

std::string LevelPlan::Name() const { return fmt::format("Level_{:03}", number); }

bool LevelPlan::Has(GuideId obstacle) const { return std::ranges::count(obstacles, obstacle) > 0; }

LevelConfigModel LevelPlan::Row() const {
    LevelConfigModel row{
        .Id = number, .LevelName = Name(), .UnlockType = unlock == None ? "" : std::string(EnumName(unlock))};
    for (const Squeezes& squeezes : kMoods[static_cast<int>(number <= kLastMildLevel ? Mood::Gentle : mood)].attempts) {
        row.DiffCurves.push_back(CurveOf(squeezes, screws / kScrewsPerStage));
    }
    return row;
}

}  // namespace nuvora::levels
