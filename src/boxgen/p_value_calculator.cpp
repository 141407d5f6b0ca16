#include "boxgen/p_value_calculator.h"

#include <algorithm>
#include <compare>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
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
    /// The row of the dig's words that holds the free screws of the colour, and all that must go to dig out one of the
    /// group, itself included unless `addsItself`.
    size_t row = 0;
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
    /// `freed` holds what digging out the free screws of the colour takes, which every dig includes; it must outlive
    /// the search.
    DigSearch(std::vector<Word> colour, const std::vector<Word>& freed, int quota)
        : _colour(std::move(colour)), _freed(freed.data()), _quota(quota) {}

    size_t Words() const { return _colour.size(); }

    /// Screws of the colour beyond the quota go to the holder like any other. A dig holds few screws: most of its words
    /// are empty.
    int Price(const Word* dug, int ownAdded) const {
        int all = ownAdded, own = ownAdded;
        for (size_t i = 0; i < _colour.size(); ++i) {
            if (dug[i] == 0) continue;
            all += NodeSet::CountBits(dug[i]);
            own += NodeSet::CountBits(dug[i] & _colour[i]);
        }
        return all - std::min(own, _quota);
    }

    /// `rows` holds the groups' rows, each `Words()` long.
    int Cheapest(std::vector<DigGroup> groups, const std::vector<Word>& rows, int count) {
        const auto rowOf = [&](const DigGroup& group) { return rows.data() + group.row * Words(); };
        for (DigGroup& group : groups) group.alone = Price(rowOf(group), group.addsItself ? 1 : 0);
        std::ranges::stable_sort(groups, {}, &DigGroup::alone);
        _groups = std::move(groups);
        // Each of the screws dug costs at least its price alone.
        for (int left = count; const DigGroup& group : _groups)
            if ((left -= group.members) <= 0) {
                _floor = group.alone;
                break;
            }
        _rows = rows.data();
        _count = count;
        BoundTheRest(_groups.size());
        // A group's digging touches few of the words: only those are looked at.
        _touched.clear();
        _touchedStart.assign(1, 0);
        for (const DigGroup& group : _groups) {
            const Word* const dug = rowOf(group);
            for (size_t i = 0; i < Words(); ++i)
                if (dug[i] != 0) _touched.push_back({i, dug[i]});
            _touchedStart.push_back(_touched.size());
        }
        // A row of words for the dig at each depth, and an empty one to start from.
        _scratch.assign((count + 1) * _colour.size(), 0);
        _best = std::numeric_limits<int>::max();
        _budget = PValueCalculator::kMaxDigsScored;
        Extend(0, 0, count, Row(count), {});
        return _best;
    }

private:
    /// The screws of a dig, all of them and those of the colour, with the screws that add only themselves.
    struct Counts {
        int all = 0, own = 0, added = 0;
    };

    Word* Row(int left) { return _scratch.data() + left * _colour.size(); }

    /// Taking a group adds to the price at least the screws of other colours that its digging brings out and that it
    /// alone needs: no other group's digging holds them, so they are new to every dig that does not have the group yet,
    /// and those of different groups never coincide. Further screws of a group already dug may add nothing. Row s of
    /// `_rest` holds, for each n up to `count`, the least that n screws from the groups from s on add in this way, or
    /// `kUnreachable` if those groups hold fewer than n screws.
    ///
    /// Only the first `groups` groups count: those that cost less alone than the best dig found. A dig costs at least
    /// what each of its groups costs alone, so no dig with any of the others can beat it. The fewer groups there are to
    /// share a screw, the more often one alone needs it: the bound is worked out again as the best dig falls, and the
    /// floor rises with it.
    void BoundTheRest(size_t groups) {
        const size_t words = Words();
        const auto rowOf = [&](const DigGroup& group) { return _rows + group.row * words; };
        const int count = _count;
        _bounded = groups;
        _once.assign(words, 0);
        _twice.assign(words, 0);
        for (size_t g = 0; g < groups; ++g) {
            const Word* const dug = rowOf(_groups[g]);
            for (size_t i = 0; i < words; ++i) {
                const Word others = dug[i] & ~_colour[i];
                _twice[i] |= _once[i] & others;
                _once[i] |= others;
            }
        }
        _width = static_cast<size_t>(count) + 1;
        _rest.assign((groups + 1) * _width, kUnreachable);
        _rest[groups * _width] = 0;
        for (size_t s = groups; s-- > 0;) {
            const DigGroup& group = _groups[s];
            const Word* const dug = rowOf(group);
            int alone = 0;
            for (size_t i = 0; i < words; ++i)
                if (const Word only = dug[i] & ~_colour[i] & ~_twice[i]; only != 0) alone += NodeSet::CountBits(only);
            const int* const after = _rest.data() + (s + 1) * _width;
            int* const row = _rest.data() + s * _width;
            row[0] = 0;
            // Either none of the group's screws, or as many as are still wanted, for the price of its first.
            for (int n = 1; n <= count; ++n) row[n] = std::min(after[n], alone + after[std::max(0, n - group.members)]);
        }
        _floor = std::max(_floor, _rest[count]);
    }

    /// A search that goes on for long is helped by a bound of another kind, which costs more to work out, and the dig
    /// that meets it, if that can be said: see `SeparateFloor`.
    void Separate() {
        _floor = std::max(_floor, SeparateFloor(_bounded));
        if (_plannedPrice < _best) Found(_plannedPrice);
    }

    /// Another bound on the whole dig, from the screws of other colours beyond those that digging out the free ones
    /// brings out: groups that share none of those fall into clusters apart, and what a dig brings out of different
    /// clusters never coincides. So a dig brings out at least the least sum, over the ways of sharing its screws among
    /// the clusters, of what each cluster's share brings out at least. That is found by trying every way where a
    /// cluster has few, else bounded by the one of them that brings out the most: the n-th fewest of the cluster's.
    /// Where every share was tried, the ways that make the least sum together are a dig, which `_planned` prices:
    /// it is the cheapest when its screws of the colour fit the quota. Boards of piles side by side are proved so.
    int SeparateFloor(size_t groups) {
        const size_t words = Words();
        _others.resize(groups * words);
        _parent.resize(groups);
        _brings.resize(groups);
        _ownerOf.assign(words * NodeSet::kWordBits, -1);
        for (size_t g = 0; g < groups; ++g) {
            _parent[g] = static_cast<int>(g);
            const Word* const dug = _rows + _groups[g].row * words;
            Word* const others = _others.data() + g * words;
            int brings = 0;
            for (size_t i = 0; i < words; ++i) {
                others[i] = dug[i] & ~_colour[i] & ~_freed[i];
                for (Word bits = others[i]; bits != 0; bits &= bits - 1) {
                    ++brings;
                    int& owner = _ownerOf[i * NodeSet::kWordBits + std::countr_zero(bits)];
                    if (owner < 0)
                        owner = static_cast<int>(g);
                    else
                        _parent[Root(static_cast<int>(g))] = Root(owner);
                }
            }
            _brings[g] = brings;
        }
        _byCluster.resize(groups);
        for (size_t g = 0; g < groups; ++g) _byCluster[g] = {Root(static_cast<int>(g)), _brings[g], g};
        std::ranges::sort(_byCluster);
        // The least that n screws from the clusters so far bring out, for each n up to `count`, and the groups of it.
        const int count = _count;
        StartShares(_least, count);
        for (size_t start = 0, end = 0; start < groups; start = end) {
            for (end = start; end < groups && std::get<0>(_byCluster[end]) == std::get<0>(_byCluster[start]);) ++end;
            ClusterLeast(start, end);
            for (int n = count; n > 0; --n) {
                for (int here = 1; here <= n; ++here) {
                    const Share& before = _least[n - here];
                    const Share& share = _cluster[here];
                    if (before.brings + share.brings >= _least[n].brings) continue;
                    Share& joined = _least[n];
                    joined.brings = before.brings + share.brings;
                    joined.groups = before.groups;
                    joined.tried = before.tried && share.tried;
                    if (joined.tried)
                        joined.groups.insert(joined.groups.end(), share.groups.begin(), share.groups.end());
                }
            }
        }
        _plannedPrice = kUnreachable;
        const Share& least = _least[count];
        if (least.brings >= kUnreachable) return kUnreachable;
        if (least.tried) PriceThePlan(least.groups);
        int freed = 0;
        for (size_t i = 0; i < words; ++i) freed += NodeSet::CountBits(_freed[i] & ~_colour[i]);
        return freed + least.brings;
    }

    /// `_cluster[n]` is the least that n screws of the cluster `_byCluster[start]` to `_byCluster[end]` bring out.
    void ClusterLeast(size_t start, size_t end) {
        const int count = _count;
        StartShares(_cluster, count);
        size_t ways = 0;
        for (size_t n = end - start, k = 1, choose = 1; k <= static_cast<size_t>(count) && k <= n; ++k)
            ways += choose = choose * (n - k + 1) / k;
        if (ways <= kMaxClusterWays) {
            _union.assign((count + 1) * Words(), 0);
            _way.clear();
            TryClusterWays(start, end, 0, 0);
            return;
        }
        for (int taken = 0; start < end && taken < count; ++start)
            for (int m = 0; m < _groups[std::get<2>(_byCluster[start])].members && taken < count; ++m) {
                _cluster[++taken].brings = std::get<1>(_byCluster[start]);
                _cluster[taken].tried = false;
            }
    }

    /// Adds each of the groups from `from` on to the `depth` groups of `_way`, whose screws of other colours are row
    /// `depth` of `_union` and which hold `supply` screws, and goes on from there.
    void TryClusterWays(size_t from, size_t end, int depth, int supply) {
        const size_t words = Words();
        const Word* const before = _union.data() + depth * words;
        Word* const after = _union.data() + (depth + 1) * words;
        for (size_t at = from; at < end; ++at) {
            const size_t g = std::get<2>(_byCluster[at]);
            const Word* const others = _others.data() + g * words;
            int brings = 0;
            for (size_t i = 0; i < words; ++i) brings += NodeSet::CountBits(after[i] = before[i] | others[i]);
            _way.push_back(g);
            const int most = std::min(supply + _groups[g].members, _count);
            for (int n = depth + 1; n <= most; ++n) {
                if (brings >= _cluster[n].brings) continue;
                _cluster[n].brings = brings;
                _cluster[n].groups = _way;
            }
            if (depth + 1 < _count) TryClusterWays(at + 1, end, depth + 1, most);
            _way.pop_back();
        }
    }

    /// The price of digging out `_count` screws from the given groups, as many of each as it has until enough.
    void PriceThePlan(const std::vector<size_t>& groups) {
        const size_t words = Words();
        _plannedDig.assign(words, 0);
        int added = _count;
        for (size_t g : groups) {
            const Word* const dug = _rows + _groups[g].row * words;
            for (size_t i = 0; i < words; ++i) _plannedDig[i] |= dug[i];
            if (!_groups[g].addsItself) --added;
        }
        _plannedPrice = Price(_plannedDig.data(), added);
    }

    int Root(int g) {
        while (_parent[g] != g) g = _parent[g] = _parent[_parent[g]];
        return g;
    }

    /// A dig at `price` is the best so far: the groups that cost as much alone drop out of the bound.
    void Found(int price) {
        _best = price;
        size_t groups = _bounded;
        while (groups > 0 && _groups[groups - 1].alone >= price) --groups;
        if (groups < _bounded) BoundTheRest(groups);
    }

    /// The least that `left` more screws cost after `used` of group g have been dug, g's own further screws adding
    /// nothing new.
    int Rest(size_t g, int used, int left) const {
        const int own = std::min(left, _groups[g].members - used);
        return _rest[(g + 1) * _width + static_cast<size_t>(left - own)];
    }

    void Extend(size_t first, int usedOfFirst, int left, const Word* dug, Counts counts) {
        Word* const next = Row(left - 1);
        for (size_t g = first; g < _groups.size() && _best > _floor && _budget > 0; ++g) {
            const DigGroup& group = _groups[g];
            if (group.alone >= _best) return;
            const int used = g == first ? usedOfFirst : 0;
            if (used == group.members) continue;
            if (--_budget == PValueCalculator::kMaxDigsScored - kScoredBeforeClusters) Separate();
            Counts grown = counts;
            grown.added += group.addsItself ? 1 : 0;
            for (size_t t = _touchedStart[g]; t < _touchedStart[g + 1]; ++t) {
                const auto [i, word] = _touched[t];
                const Word fresh = word & ~dug[i];
                grown.all += NodeSet::CountBits(fresh);
                grown.own += NodeSet::CountBits(fresh & _colour[i]);
            }
            const int price = grown.all + grown.added - std::min(grown.own + grown.added, _quota);
            if (price >= _best) continue;
            if (left == 1) {
                Found(price);
                continue;
            }
            if (price + Rest(g, used + 1, left - 1) >= _best) continue;
            std::copy(dug, dug + _colour.size(), next);
            for (size_t t = _touchedStart[g]; t < _touchedStart[g + 1]; ++t)
                next[_touched[t].first] |= _touched[t].second;
            Extend(g, used + 1, left - 1, next, grown);
        }
    }

    std::vector<Word> _colour;
    const Word* _freed;
    int _quota;
    /// The rows of the groups' digging, and how many screws the dig takes.
    const Word* _rows = nullptr;
    int _count = 0;
    /// The groups that the bound is worked out of: the first ones.
    size_t _bounded = 0;
    std::vector<DigGroup> _groups;
    /// The words of each group's digging that are not empty, with their places: group g's are
    /// `_touched[_touchedStart[g]]` up to `_touched[_touchedStart[g + 1]]`.
    std::vector<std::pair<size_t, Word>> _touched;
    std::vector<size_t> _touchedStart;
    std::vector<Word> _scratch;
    static constexpr int kUnreachable = std::numeric_limits<int>::max() / 2;
    /// A cluster with more ways of choosing its screws than this is bounded rather than tried way by way.
    static constexpr size_t kMaxClusterWays = 256;
    /// Most searches end within a few scores; the bound apart is worked out for those that go on past this many.
    static constexpr int kScoredBeforeClusters = 8;
    /// Screws of other colours that one group's digging brings out, and those that two or more groups' do.
    std::vector<Word> _once, _twice;
    /// Row g + 1 is the bound of what comes after group g, row 0 that of the whole search; `_width` long each.
    std::vector<int> _rest;
    size_t _width = 0;
    /// The clusters of the bound apart: a forest of groups, how many screws of other colours beyond those of the free
    /// screws each group brings out, and the first group seen to bring out each screw.
    std::vector<int> _parent, _brings, _ownerOf;
    /// Those screws of each group, the rows of the ways tried in a cluster, and the dig planned.
    std::vector<Word> _others, _union, _plannedDig;
    /// Each cluster's groups, by what they bring out.
    std::vector<std::tuple<int, int, size_t>> _byCluster;
    /// What some screws of some clusters bring out at least, and by which groups where every way was tried.
    struct Share {
        int brings = 0;
        bool tried = true;
        std::vector<size_t> groups;
    };
    std::vector<Share> _least, _cluster;
    std::vector<size_t> _way;
    /// Shares of none up to `count` screws, of which only none is reached yet. Each keeps the storage of its groups.
    static void StartShares(std::vector<Share>& shares, int count) {
        shares.resize(count + 1);
        for (Share& share : shares) {
            share.brings = kUnreachable;
            share.tried = true;
            share.groups.clear();
        }
        shares[0].brings = 0;
    }
    /// The price of the dig that the bound apart planned, or `kUnreachable`.
    int _plannedPrice = 0;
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
        info.NValue = KnownOrCheapestDig(screwType, free, blocked, kScrewsPerStage - atHand);
    return info;
}

int PValueCalculator::KnownOrCheapestDig(int screwType, const NodeList& free, const NodeList& blocked,
                                         int missing) const {
    // Boxes are often chosen one after another with the board unchanged, each changing the quota of one colour.
    const ScrewDependencyGraph::DigAsked asked{screwType, _state.AvailableHolesForScrew(screwType), missing};
    if (const std::optional<int> known = _graph.KnownDig(asked)) return *known;
    const int price = CheapestDig(screwType, free, blocked, missing);
    _graph.KeepDig(asked, price);
    return price;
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

    // What digging out each blocked screw takes, a row of words each, all in one list.
    const std::vector<Word> freedWords = wordsOf(freed);
    std::vector<Word> rows(blocked.size() * words);
    std::vector<char> alike(blocked.size());
    for (size_t i = 0; i < blocked.size(); ++i) {
        const ScrewDependencyGraphNode& node = *blocked[i];
        Word* const row = rows.data() + i * words;
        node.GetAllDependencies().CopyTo(row, words);
        for (size_t w = 0; w < words; ++w) row[w] |= freedWords[w];
        alike[i] = !needed.Contains(node.Index);
        if (!alike[i]) row[node.Index / NodeSet::kWordBits] |= Word{1} << (node.Index % NodeSet::kWordBits);
    }
    // Interchangeable screws with the same row are one group, which stands where the first of them does. Rows are told
    // apart by a mix of their words first, which equal rows share, and only then word by word.
    const auto rowOf = [&](size_t i) { return std::span<const Word>(rows.data() + i * words, words); };
    using Keyed = std::pair<Word, size_t>;
    std::vector<Keyed> byRow;
    for (size_t i = 0; i < blocked.size(); ++i) {
        if (!alike[i]) continue;
        Word mix = 0;
        for (Word word : rowOf(i)) mix = (mix ^ word) * 0x9e3779b97f4a7c15 + (mix >> 29);
        byRow.emplace_back(mix, i);
    }
    std::ranges::sort(byRow, [&](const Keyed& a, const Keyed& b) {
        if (a.first != b.first) return a.first < b.first;
        const auto order = std::lexicographical_compare_three_way(rowOf(a.second).begin(), rowOf(a.second).end(),
                                                                  rowOf(b.second).begin(), rowOf(b.second).end());
        return std::is_neq(order) ? std::is_lt(order) : a.second < b.second;
    });
    const auto sameRow = [&](const Keyed& a, const Keyed& b) {
        return a.first == b.first && std::ranges::equal(rowOf(a.second), rowOf(b.second));
    };
    std::vector<int> members(blocked.size(), 1);
    for (size_t run = 0, end = 0; run < byRow.size(); run = end) {
        for (end = run + 1; end < byRow.size() && sameRow(byRow[run], byRow[end]); ++end)
            members[byRow[end].second] = 0;
        members[byRow[run].second] = static_cast<int>(end - run);
    }
    std::vector<DigGroup> groups;
    for (size_t i = 0; i < blocked.size(); ++i)
        if (members[i] > 0) groups.push_back({.row = i, .members = members[i], .addsItself = alike[i] != 0});

    NodeSet colour;
    for (const ScrewDependencyGraphNode* node : _graph.NodesOfType(screwType)) colour.Insert(node->Index);
    DigSearch search(wordsOf(colour), freedWords, _state.AvailableHolesForScrew(screwType) + kScrewsPerStage);
    // With too few screws in sight, the price is that of digging out all there are.
    const int count = std::min(missing, static_cast<int>(blocked.size()));
    if (count == 0) return search.Price(freedWords.data(), 0);
    return search.Cheapest(std::move(groups), rows, count);
}

}  // namespace nuvora
