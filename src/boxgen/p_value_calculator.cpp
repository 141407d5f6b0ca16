#include "boxgen/p_value_calculator.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <span>

#include "board/state/game_state.h"

namespace nuvora {
namespace {

using NodeList = ScrewDependencyGraph::NodeList;

/// Calls `visit` once for every way of extending `current` by `k` of the elements.
void GenerateCombinations(std::span<const ScrewDependencyGraphNode* const> elements, int k, NodeList& current,
                          const std::function<void()>& visit) {
    if (k == 0) return visit();
    for (size_t i = 0; i < elements.size(); ++i) {
        current.push_back(elements[i]);
        GenerateCombinations(elements.subspan(i + 1), k - 1, current, visit);
        current.pop_back();
    }
}

}  // namespace

PValueInfo PValueCalculator::CalPValueForScrew(int screwType) const {
    const NodeList free = _graph.GetScrews(screwType, true);
    const NodeList blocked = _graph.GetScrews(screwType, false);
    const int held = _state.ScrewsCountInHolder(screwType);
    const int offBoard = held + _state.ScrewsCountInClearedScrewsPool(screwType);
    const int atHand = offBoard + static_cast<int>(free.size());
    const int wanted = _state.AvailableHolesForScrew(screwType) + kScrewsPerStage;

    PValueInfo info{.ScrewType = screwType, .MValue = _state.HolderScrewsCount()};
    info.DirectTakenScrewsMinusMatchStagesScrews = std::max(0, atHand - wanted);
    info.CandidateScrewCount = static_cast<int>(free.size() + blocked.size());
    info.CanFillStage = offBoard + info.CandidateScrewCount >= wanted;
    if (offBoard >= kScrewsPerStage)
        info.NValue = -held;
    else if (atHand < kScrewsPerStage)
        info.NValue = CheapestDig(screwType, free, blocked, kScrewsPerStage - atHand);
    return info;
}

int PValueCalculator::CheapestDig(int screwType, NodeList chosen, const NodeList& blocked, int missing) const {
    // With too few screws in sight, the price is that of digging out all there are.
    const int k = std::min(missing, static_cast<int>(blocked.size()));
    int best = std::numeric_limits<int>::max();
    GenerateCombinations(blocked, k, chosen, [&] { best = std::min(best, DigCost(screwType, chosen)); });
    return best;
}

int PValueCalculator::DigCost(int screwType, const NodeList& targets) const {
    const std::set<int> dug = ScrewDependencyGraph::FindsAllScrewsWithDependencies(targets);
    return static_cast<int>(dug.size() - FindScrewsWhichMatchStages(dug, screwType).size());
}

// Only the candidate colour counts as going into boxes; every other screw dug out is charged to the holder.
std::set<int> PValueCalculator::FindScrewsWhichMatchStages(const std::set<int>& screws, int candidateScrewType) const {
    const size_t quota = _state.AvailableHolesForScrew(candidateScrewType) + kScrewsPerStage;
    std::set<int> matched;
    for (const ScrewDependencyGraphNode& node : _graph.Nodes())
        if (node.ScrewType == candidateScrewType && matched.size() < quota && screws.contains(node.Screw))
            matched.insert(node.Screw);
    return matched;
}

}  // namespace nuvora
