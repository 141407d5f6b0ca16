#include "boxgen/p_value_calculator.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "board/state/game_state.h"

namespace nuvora {
namespace {

using NodeList = ScrewDependencyGraph::NodeList;
using Word = NodeSet::Word;

/// Blocked screws of the colour that a dig treats alike. Screws with the same blockers that nothing else in the search
/// needs out of the way are interchangeable: which of them are dug makes no difference, and each adds only itself. Any
/// other screw is a group of its own.
struct DigGroup {
    /// The free screws of the colour, and all that must go to dig out one of the group, itself included unless
    /// `addsItself`.
    std::vector<Word> dug;
    int members = 1;
    bool addsItself = false;
    /// The price of digging out one of them.
    int alone = 0;
};

/// Finds the cheapest way of digging out `count` of the blocked screws. A dig's price only grows as it takes more, so
/// a branch stops as soon as it costs as much as the best dig found; groups are tried cheapest first, and the search
/// ends when it reaches a price that no dig can beat.
class DigSearch {
public:
    DigSearch(std::vector<Word> colour, int quota) : _colour(std::move(colour)), _quota(quota) {}

    /// Screws of the colour beyond the quota go to the holder like any other.
    int Price(const Word* dug, int ownAdded) const {
        int all = ownAdded, own = ownAdded;
        for (size_t i = 0; i < _colour.size(); ++i) {
            all += NodeSet::CountBits(dug[i]);
            own += NodeSet::CountBits(dug[i] & _colour[i]);
        }
        return all - std::min(own, _quota);
    }

    int Cheapest(std::vector<DigGroup> groups, int count) {
        for (DigGroup& group : groups) group.alone = Price(group.dug.data(), group.addsItself ? 1 : 0);
        std::ranges::stable_sort(groups, {}, &DigGroup::alone);
        _groups = std::move(groups);
        // Each of the screws dug costs at least its price alone.
        for (int left = count; const DigGroup& group : _groups)
            if ((left -= group.members) <= 0) {
                _floor = group.alone;
                break;
            }
        _scratch.assign(count * _colour.size(), 0);
        _best = std::numeric_limits<int>::max();
        _budget = PValueCalculator::kMaxDigsScored;
        Extend(0, 0, count, nullptr, 0);
        return _best;
    }

private:
    void Extend(size_t first, int usedOfFirst, int left, const Word* dug, int ownAdded) {
        Word* const next = _scratch.data() + (left - 1) * _colour.size();
        for (size_t g = first; g < _groups.size() && _best > _floor && _budget > 0; ++g) {
            const DigGroup& group = _groups[g];
            if (group.alone >= _best) return;
            const int used = g == first ? usedOfFirst : 0;
            if (used == group.members) continue;
            --_budget;
            for (size_t i = 0; i < _colour.size(); ++i) next[i] = dug ? dug[i] | group.dug[i] : group.dug[i];
            const int added = ownAdded + (group.addsItself ? 1 : 0);
            const int price = Price(next, added);
            if (price >= _best) continue;
            if (left == 1)
                _best = price;
            else
                Extend(g, used + 1, left - 1, next, added);
        }
    }

    std::vector<Word> _colour;
    int _quota;
    std::vector<DigGroup> _groups;
    std::vector<Word> _scratch;
    int _floor = 0;
    int _best = 0;
    int _budget = 0;
};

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

int PValueCalculator::CheapestDig(int screwType, const NodeList& free, const NodeList& blocked, int missing) const {
    const size_t words = NodeSet::WordsFor(_graph.Nodes().size());
    const auto wordsOf = [&](const NodeSet& nodes) {
        std::vector<Word> all(words);
        nodes.CopyTo(all.data(), words);
        return all;
    };
    // The free screws first and then the blocked ones, in order: in a cycle, what a screw's blockers are depends on
    // which screw was asked first.
    const NodeSet freed = ScrewDependencyGraph::FindsAllScrewsWithDependencies(free);
    NodeSet needed = freed;
    for (const ScrewDependencyGraphNode* node : blocked) needed |= node->GetAllDependencies();

    std::vector<DigGroup> groups;
    std::map<std::vector<Word>, size_t> groupOfBlockers;
    for (const ScrewDependencyGraphNode* node : blocked) {
        NodeSet dug = node->GetAllDependencies();
        dug |= freed;
        const bool interchangeable = !needed.Contains(node->Index);
        if (!interchangeable) dug.Insert(node->Index);
        std::vector<Word> key = wordsOf(dug);
        if (interchangeable) {
            const auto [found, added] = groupOfBlockers.try_emplace(key, groups.size());
            if (!added) {
                ++groups[found->second].members;
                continue;
            }
        }
        groups.push_back({.dug = std::move(key), .addsItself = interchangeable});
    }

    NodeSet colour;
    for (const ScrewDependencyGraphNode& node : _graph.Nodes())
        if (node.ScrewType == screwType) colour.Insert(node.Index);
    DigSearch search(wordsOf(colour), _state.AvailableHolesForScrew(screwType) + kScrewsPerStage);
    // With too few screws in sight, the price is that of digging out all there are.
    const int count = std::min(missing, static_cast<int>(blocked.size()));
    if (count == 0) return search.Price(wordsOf(freed).data(), 0);
    return search.Cheapest(std::move(groups), count);
}

}  // namespace nuvora
