/*
 * An assignment first turns the weights into a pool of whole trios, then walks the layers from top
 * to bottom and lets each draw its sequence from what is left. `_pool` and `_lastSeenLayer` carry
 * the state from layer to layer, so the layers must be handled in that order. The pool starts with
 * as many screws as the level has, and each assigned screw takes one out, so it runs out exactly
 * with the last layer. Real colours come in only when a screw's id is written.
 */
#include "boxgen/board_screw_type_assigner.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/wall_clock.h"

namespace nuvora {
namespace {

using Types = BoardScrewTypeAssigner::Types;
using Pool = BoardScrewTypeAssigner::Pool;

/// The types, in the groups in which they are let in.
const std::array<Types, 4> kCandidateTypeLayerStages = {Types{0, 1, 2, 3}, Types{4}, Types{5, 6}, Types{7, 8}};
/// So many top layers keep to the first group.
constexpr int kPlainLayers = 4;
/// The depth, as a share of all layers, at which the third group comes in; the fourth follows a layer later.
constexpr float kLayerRatioForStage3 = 0.5f;
// The aim rather than a promise: when the pool offers too little choice, the later draws for a
// layer may go beyond it.
constexpr int kMaxOfTypeInLayer = 4;
/// A type that has been away for more layers than this must appear.
constexpr int kMaxLayersAway = 2;
/// Levels with more layers than this have their two bottom layers balanced.
constexpr int kShallowLayerCount = 5;
/// Weights are shares of one; this only keeps a wild number from overflowing the counts.
constexpr double kMaxWeight = 1000;

int RandomType() { return Random::Range(0, kScrewColorCount); }
int Occurrences(const Types& types, int type) { return static_cast<int>(std::ranges::count(types, type)); }
void Append(Types& types, const Types& more) { types.insert(types.end(), more.begin(), more.end()); }

int RandomTypeIn(const Pool& pool) {
    // Draws again until it hits a type in stock, so each of those is equally likely however many
    // screws it has left. The pool must hold at least one screw, or the loop would not end.
    int type = RandomType();
    while (pool[type] <= 0) type = RandomType();
    return type;
}

size_t OpenGroupCount(int layerNumber, int layerCount) {
    if (layerNumber <= kPlainLayers) return 1;
    // With 14 layers this is 7: layers 5 and 6 open two groups, layer 7 three, and layer 8 onwards
    // all four. With 6 layers it is 3, so layer 5 goes straight from one group to four.
    const int third = RoundToInt(kLayerRatioForStage3 * static_cast<float>(layerCount));
    return layerNumber > third ? 4 : layerNumber == third ? 3 : 2;
}

/// The first high-priority type that has room, else the first with room from a random place in the list.
std::optional<int> PickType(const Types& candidates, const Pool& room, const Types& highPriority) {
    // Room is zero for a type outside the candidates, so a high-priority type is passed over when
    // this draw does not offer it.
    for (int type : highPriority)
        if (room[type] > 0) return type;
    const size_t start = Random::Range(0, static_cast<int>(candidates.size()));
    for (size_t i = 0; i < candidates.size(); ++i)
        if (const int type = candidates[(start + i) % candidates.size()]; room[type] > 0) return type;
    return {};
}

Types OverRepresented(const Types& sequence) {
    Types crowded;
    // Lists each crowded type once, in order of first appearance. Four of a type are still fine,
    // five are too many.
    for (int type : sequence)
        if (Occurrences(sequence, type) > kMaxOfTypeInLayer && Occurrences(crowded, type) == 0) crowded.push_back(type);
    return crowded;
}

int Rarest(const Types& sequence) {
    // Considers only types that occur in the sequence, which must not be empty; on a tie the one
    // that comes first wins.
    return std::ranges::min(sequence, {}, [&](int type) { return Occurrences(sequence, type); });
}

}  // namespace

void BoardScrewTypeAssigner::AssignLevelBoardScrewsType(LevelModel& levelData) {
    // Without weights the level keeps the colours it has.
    if (levelData.screw_color_weight.empty()) return;
    // The weights belong to the abstract types, so which real colour becomes frequent changes with
    // this map.
    _screwTypeMap = Shuffle({0, 1, 2, 3, 4, 5, 6, 7, 8});
    _weights = GetScrewColorWeight(levelData);
    const int screwCount = levelData.GetScrewsCount();
    // Such a count cannot be split into trios: 100 screws would leave one over. The screws keep
    // their colours.
    if (screwCount % kScrewsPerStage != 0) return nuvora::Log::Error("Screw count is not 3 times of jam count");

    _pool = GetWeightedScrewsPool(_weights, screwCount / kScrewsPerStage);
    // Zero counts as seen just above the top layer, so an unused type first becomes overdue at
    // layer 3, where 3 - 0 exceeds 2.
    _lastSeenLayer = {};
    const int layerCount = static_cast<int>(levelData.layer_list.size());
    // The top layer is the last in the list, so number 1 takes the last element.
    for (int number = 1; number <= layerCount; ++number)
        AssignLayer(levelData.layer_list[layerCount - number], number, layerCount);
}

void BoardScrewTypeAssigner::AssignLayer(LayerModel& layer, int layerNumber, int layerCount) {
    const int screwCount = static_cast<int>(layer.screw_list.size());
    // Drawing works on a copy of the pool. The real one is charged below, once the sequence is
    // final.
    Types sequence = GenerateScrewPoolForLayer(layerNumber, screwCount, _pool, layerCount, OverdueTypes(layerNumber));
    // In a level of 8 layers these are layers 7 and 8. Balancing must come before the pool is
    // charged, because it changes the sequence and the plan together.
    if (layerCount > kShallowLayerCount && layerNumber >= layerCount - 1) Balance(sequence);
    for (int i = 0; i < screwCount; ++i) {
        const int type = sequence[i];
        --_pool[type];
        _lastSeenLayer[type] = layerNumber;
        layer.screw_list[i]->screw_id = _screwTypeMap[type];
    }
}

Types BoardScrewTypeAssigner::OverdueTypes(int layerNumber) const {
    Types overdue;
    // A type with no screws left in the pool cannot be asked for, however long it has been away.
    for (int type = 0; type < kScrewColorCount; ++type)
        if (layerNumber - _lastSeenLayer[type] > kMaxLayersAway && _pool[type] > 0) overdue.push_back(type);
    return overdue;
}

void BoardScrewTypeAssigner::Balance(Types& sequence) {
    Types allowed;
    // A type without weight is not brought in as a fresh replacement.
    for (int type = 0; type < kScrewColorCount; ++type)
        if (_weights[type] > 0) allowed.push_back(type);
    // The plan changes by whole trios, so every colour stays a multiple of three.
    for (const auto& [from, to] : BalanceScrewSequence(sequence, allowed)) {
        _pool[from] -= kScrewsPerStage;
        _pool[to] += kScrewsPerStage;
    }
}

BoardScrewTypeAssigner::Weights BoardScrewTypeAssigner::GetScrewColorWeight(const LevelModel& levelData) {
    Weights weights{};
    // Surplus weights are ignored and lacking ones stay zero, as do negative ones.
    for (size_t i = 0; i < std::min(weights.size(), levelData.screw_color_weight.size()); ++i)
        if (const double weight = levelData.screw_color_weight[i]; weight > 0)
            weights[i] = static_cast<float>(std::min(weight, kMaxWeight));
    return weights;
}

Pool BoardScrewTypeAssigner::GetWeightedScrewsPool(const Weights& boxTypeWeight, int boxTotalCount) {
    Pool pool{};
    // Counts boxes. Weights 0.4, 0.3 and 0.3 of 12 boxes give 5, 4 and 4, one too many, so a
    // random type that has a box loses one.
    for (size_t i = 0; i < pool.size(); ++i) pool[i] = RoundToInt(boxTypeWeight[i] * static_cast<float>(boxTotalCount));
    int planned = std::accumulate(pool.begin(), pool.end(), 0);
    for (; planned > boxTotalCount; --planned) --pool[RandomTypeIn(pool)];
    for (; planned < boxTotalCount; ++planned) ++pool[RandomType()];
    // Done only after the corrections, so that every count is a multiple of three.
    for (int& count : pool) count *= kScrewsPerStage;
    return pool;
}

// The pool must hold at least as many screws as the layer needs, since the last loop keeps drawing
// until the layer is full.
Types BoardScrewTypeAssigner::GenerateScrewPoolForLayer(int layerNumber, int layerScrewCount,
                                                        const Pool& totalScrewsPool, int totalLayerCount,
                                                        Types mustAppearTypes) {
    const size_t openGroups = OpenGroupCount(layerNumber, totalLayerCount);
    Types allowed;
    for (size_t group = 0; group < openGroups; ++group) Append(allowed, kCandidateTypeLayerStages[group]);
    // An overdue type whose group is not open yet has to wait, and gets no priority in the later
    // draws.
    std::erase_if(mustAppearTypes, [&](int type) { return Occurrences(allowed, type) == 0; });

    Pool left = totalScrewsPool;
    Types sequence;
    const auto draw = [&](const Types& types, int maxOfType) {
        // Each draw asks only for what is still lacking, so it does nothing once the layer is
        // full.
        const int missing = layerScrewCount - static_cast<int>(sequence.size());
        Append(sequence, IntroduceNewScrewType(types, missing, left, maxOfType, mustAppearTypes));
    };
    // Each further draw only makes up for what the stricter ones before it could not supply.
    draw(allowed, kMaxOfTypeInLayer);
    // A plain layer would rather repeat its few types without limit than open a new group.
    if (layerNumber <= kPlainLayers) draw(allowed, std::numeric_limits<int>::max());
    // Closed groups are then tried in their order, still with the limit. If even that is not
    // enough, the rest comes from any type in stock.
    for (size_t group = openGroups; group < kCandidateTypeLayerStages.size(); ++group)
        draw(kCandidateTypeLayerStages[group], kMaxOfTypeInLayer);
    while (std::ssize(sequence) < layerScrewCount) --left[sequence.emplace_back(RandomTypeIn(left))];
    return sequence;
}

Types BoardScrewTypeAssigner::IntroduceNewScrewType(const Types& newScrewType, int screwsNeeded, Pool& leftScrewsPool,
                                                    int maxCountForEachType, Types& highPriorityScrewType) {
    Pool room{};
    // With a limit of 4, a type with 9 screws left gets room for 4, and one with 2 left gets room
    // for 2.
    for (int type : newScrewType) room[type] = std::min(maxCountForEachType, leftScrewsPool[type]);
    Types drawn;
    for (int round = 0; round < screwsNeeded; ++round) {
        const std::optional<int> type = PickType(newScrewType, room, highPriorityScrewType);
        // Nothing changes in a round without a pick, so the remaining rounds come up empty too,
        // and the result is shorter than asked.
        if (!type) continue;
        drawn.push_back(*type);
        --leftScrewsPool[*type];
        --room[*type];
        // One appearance is enough. The list is the caller's, so later draws for the same layer no
        // longer favour the type either.
        std::erase(highPriorityScrewType, *type);
    }
    return drawn;
}

std::vector<BoardScrewTypeAssigner::Replacement> BoardScrewTypeAssigner::BalanceScrewSequence(
    Types& screwSequence, const Types& allowedScrewTypes) {
    Types fresh = allowedScrewTypes;
    std::erase_if(fresh, [&](int type) { return Occurrences(screwSequence, type) > 0; });
    fresh = Shuffle(std::move(fresh));

    std::vector<Replacement> replacements;
    // The crowded types are listed before the first swap, so the swaps do not alter which types
    // are treated.
    for (int from : OverRepresented(screwSequence)) {
        // The number of swaps so far serves as the index, so each fresh type is used once. After
        // that the type rarest at that moment takes the trio.
        const int to = replacements.size() < fresh.size() ? fresh[replacements.size()] : Rarest(screwSequence);
        // A crowded type occurs at least five times, so the search succeeds three times. Seven of
        // a type become four.
        for (int i = 0; i < kScrewsPerStage; ++i) *std::ranges::find(screwSequence, from) = to;
        replacements.emplace_back(from, to);
    }
    return replacements;
}

Types BoardScrewTypeAssigner::Shuffle(Types list) {
    RandomGenerator(WallClock::Local().millisecond).Shuffle(list);
    return list;
}

void BoardScrewTypeAssigner::Log(const std::string& msg) { nuvora::Log::Info("[Screw Type Assigner] {}", msg); }

std::string BoardScrewTypeAssigner::TypeName(int type) const {
    // Type 0 with colour 5 reads C1(S5). The map is empty before the first assignment, and `at`
    // would throw.
    return fmt::format("C{}(S{})", type + 1, _screwTypeMap.at(type));
}

std::string BoardScrewTypeAssigner::GetScrewTypeLog(const Types& screws) const {
    std::string text;
    for (int type : screws) text += (text.empty() ? "" : ",") + TypeName(type);
    return text;
}

std::string BoardScrewTypeAssigner::GetScrewCountLog(const Pool& screwsCount) const {
    std::string text;
    for (int type = 0; type < kScrewColorCount; ++type)
        text += fmt::format("{}:{} ", TypeName(type), screwsCount[type]);
    return text;
}

}  // namespace nuvora
