/*
 * Turns trios of same-type screws in a level's top layers into leaderboard tokens, spread over
 * layers and boards. The constructor gathers candidates, scores the types and divides the token
 * total into quotas. Run then replaces one trio at a time, choosing the type whose trio leaves the
 * level closest to its schedule. _quotas holds the final shares and _placed the tokens so far; the
 * choice of screws and the choice of type both compare the two. The level is changed in place.
 */
#include "board/data/leaderboard_token_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "board/model/level_model.h"

namespace nuvora {
namespace {

constexpr double kTopShare = 0.4;
constexpr float kDeviationTolerance = 0.00001f;

using Counts = std::map<int, int>;

int CountOf(const Counts& counts, int key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

struct Candidate {
    // Borrowed from the level's own ScrewPtr, so the level must outlive the placement and keep its
    // screws meanwhile.
    ScrewModel* screw;
    int layer;
    int board;
};
using Trio = std::vector<Candidate>;

struct TypePool {
    int type;
    int score = 0;  ///< Lower is preferred.
    std::vector<Candidate> candidates;
};

/// A number for each layer and each board: tokens placed, or tokens due.
struct Tally {
    Counts layers;
    Counts boards;

    void Add(const Candidate& candidate) {
        ++layers[candidate.layer];
        ++boards[candidate.board];
    }
};

// Counts layers from the end of the list, which is the top. The layer that reaches the threshold
// is included whole: for 41 screws and layers of 20, 15 and 12 from the top, the result is 3.
int ComputeTopLayerCountForThreshold(const LevelModel& level, int threshold) {
    int count = 0;
    int screws = 0;
    for (auto layer = level.layer_list.rbegin(); layer != level.layer_list.rend() && screws < threshold; ++layer) {
        screws += static_cast<int>(layer->screw_list.size());
        ++count;
    }
    return count;
}

/// Screws on one jam share a key; a screw that pins nothing is a board of its own.
int GetBoardKeyForTokenQuota(const ScrewModel& screw, int layerIndex) {
    if (screw.connect_jam_id >= 0) return screw.connect_jam_id;
    // Unsigned arithmetic lets the product wrap without undefined behaviour. Screw 5 on layer 0
    // gives 0xB0000005, negative as an int and so distinct from the jam ids, which start at 0.
    return static_cast<int>(static_cast<uint32_t>(screw.id) ^ 0xB0000000u ^
                            static_cast<uint32_t>(layerIndex) * 73856093u);
}

int CountJamsWithScrewTypeInTopLayers(const TypePool& pool) {
    std::set<int> jams;
    for (const Candidate& candidate : pool.candidates)
        if (candidate.screw->connect_jam_id >= 0) jams.insert(candidate.screw->connect_jam_id);
    return static_cast<int>(jams.size());
}

// Makes plentiful, widely spread types less preferred: 8 candidates on 7 jams score 100 + 1000 =
// 1100. The score decides only between trios whose deviations are about equal.
int ScoreLeaderboardTokenCandidate(int totalCountInTopN, int jamCountWithType) {
    const int byCount = totalCountInTopN >= 10 ? 10000 : (totalCountInTopN == 7 || totalCountInTopN == 8) ? 100 : 0;
    const int byJams = jamCountWithType >= 9 ? 10000 : jamCountWithType >= 7 ? 1000 : 0;
    return byCount + byJams;
}

/// Shares `total` among the keys so that no two shares differ by more than one.
Counts SplitIntegerQuotaBresenham(int total, const std::set<int>& keys) {
    Counts quotas;
    const int n = static_cast<int>(keys.size());
    int i = 0;
    for (int key : keys) {
        // The differences of the rounded-down running totals add up to exactly total: 9 over 4
        // keys gives 2, 2, 2 and 3. With no keys the loop doesn't run, so nothing is divided by
        // zero.
        quotas[key] = (i + 1) * total / n - i * total / n;
        ++i;
    }
    return quotas;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

/// How badly a screw's place wants the next token: an emptier board first, then the layer most behind its schedule.
struct Claim {
    int boardLoad;
    float urgency;
    int layerLoad;
    int board;

    bool Beats(const Claim& best) const {
        if (boardLoad != best.boardLoad) return boardLoad < best.boardLoad;
        if (urgency > best.urgency) return true;
        // Urgencies are computed in floats, so near equality counts as a tie; the layer with fewer
        // tokens then wins, and after it the smaller board key.
        return Approximately(urgency, best.urgency) &&
               std::tie(layerLoad, board) < std::tie(best.layerLoad, best.board);
    }
};

// Compares what is placed with the share of each quota due at this progress. At 0.5, quotas 4 and
// 2 with 3 and 1 placed deviate by 1 and 0, giving 0.5. The quotas must not be empty.
float MeanSquareDeviation(const Counts& placed, const Counts& quotas, float progress) {
    double sum = 0;
    for (const auto& [key, quota] : quotas) {
        const float deviation = static_cast<float>(CountOf(placed, key)) - progress * static_cast<float>(quota);
        sum += static_cast<double>(deviation) * deviation;
    }
    return static_cast<float>(sum / static_cast<double>(quotas.size()));
}

class TokenPlacement {
public:
    TokenPlacement(LevelModel& level, int coupleCount) {
        const int layerCount = static_cast<int>(level.layer_list.size());
        // The share is rounded up, so 101 screws give a threshold of 41.
        const int threshold = static_cast<int>(std::ceil(kTopShare * level.GetScrewsCount()));
        for (int layer = layerCount - ComputeTopLayerCountForThreshold(level, threshold); layer < layerCount; ++layer)
            AddLayer(level.layer_list[layer], layer);
        for (TypePool& pool : _pools)
            pool.score = ScoreLeaderboardTokenCandidate(static_cast<int>(pool.candidates.size()),
                                                        CountJamsWithScrewTypeInTopLayers(pool));
        // Asks for whole trios that the candidates could fill: at three screws a trio, 5 wanted
        // and 13 candidates give 4 trios, or 12 screws. Types are ignored here, so Run may still
        // find too few of one type and stop early.
        _totalNeed = std::min(coupleCount, _candidateCount / kScrewsPerStage) * kScrewsPerStage;
        // Layers and boards share out the same total independently, since each token counts once
        // in either tally.
        _quotas = {SplitIntegerQuotaBresenham(_totalNeed, _layers), SplitIntegerQuotaBresenham(_totalNeed, _boards)};
    }

    void Run() {
        for (; _replacedSoFar < _totalNeed; _replacedSoFar += kScrewsPerStage) {
            const Trio trio = PickBestTrio();
            if (trio.empty()) return;
            for (const Candidate& candidate : trio) Replace(candidate);
        }
    }

private:
    void AddLayer(LayerModel& layer, int index) {
        // A layer gets a quota even if it yields no candidate, whereas a board is entered only
        // with one.
        _layers.insert(index);
        for (const ScrewPtr& screw : layer.screw_list) {
            if (screw->IsLeaderboardToken()) continue;
            const Candidate candidate{screw.get(), index, GetBoardKeyForTokenQuota(*screw, index)};
            PoolOf(screw->screw_id).candidates.push_back(candidate);
            _boards.insert(candidate.board);
            ++_candidateCount;
        }
    }

    // Adding a pool may move the others, so a returned reference must not be kept across another
    // call.
    TypePool& PoolOf(int type) {
        const auto found = std::ranges::find(_pools, type, &TypePool::type);
        return found != _pools.end() ? *found : _pools.emplace_back(TypePool{type, 0, {}});
    }

    Trio PickBestTrio() const {
        Trio best;
        float bestDeviation = std::numeric_limits<float>::max();
        int bestScore = std::numeric_limits<int>::max();
        for (const TypePool& pool : _pools) {
            if (std::ssize(pool.candidates) < kScrewsPerStage) continue;
            Trio trio = PickThreeSameTypeBalanced(pool.candidates);
            const float deviation = ComputeGlobalScheduleDeviationAfterTrio(trio);
            // Deviations within the tolerance are ties, settled by the lower score; if that is
            // equal too, the earlier pool stays. An empty result means that no type has a full
            // trio left.
            const bool ties = std::abs(deviation - bestDeviation) < kDeviationTolerance;
            if (deviation < bestDeviation - kDeviationTolerance || (ties && pool.score < bestScore))
                std::tie(best, bestDeviation, bestScore) = std::tuple(std::move(trio), deviation, pool.score);
        }
        return best;
    }

    // Needs at least kScrewsPerStage candidates, which PickBestTrio checks; with fewer, begin() of
    // an empty vector would be dereferenced.
    Trio PickThreeSameTypeBalanced(std::vector<Candidate> remaining) const {
        Trio trio;
        // A working copy, so that the second and third picks see the earlier ones while the real
        // tally stays unchanged for trios that lose.
        Tally placed = _placed;
        while (std::ssize(trio) < kScrewsPerStage) {
            auto best = remaining.begin();
            for (auto other = best + 1; other != remaining.end(); ++other)
                if (ClaimOf(*other, placed).Beats(ClaimOf(*best, placed))) best = other;
            trio.push_back(*best);
            placed.Add(*best);
            remaining.erase(best);
        }
        return trio;
    }

    Claim ClaimOf(const Candidate& candidate, const Tally& placed) const {
        const int layerLoad = CountOf(placed.layers, candidate.layer);
        // Uses the progress before this trio. With 6 of 12 replaced, a layer with a quota of 6 is
        // due 3; if it holds 1, its urgency is 2.
        const float due = Progress(_replacedSoFar) * static_cast<float>(CountOf(_quotas.layers, candidate.layer));
        return {CountOf(placed.boards, candidate.board), due - static_cast<float>(layerLoad), layerLoad,
                candidate.board};
    }

    float ComputeGlobalScheduleDeviationAfterTrio(const Trio& trio) const {
        Tally placed = _placed;
        for (const Candidate& candidate : trio) placed.Add(candidate);
        // Judged at the progress reached once this trio is in, unlike ClaimOf, because its tokens
        // are already in the copied tally.
        const float progress = Progress(_replacedSoFar + kScrewsPerStage);
        return MeanSquareDeviation(placed.layers, _quotas.layers, progress) +
               MeanSquareDeviation(placed.boards, _quotas.boards, progress);
    }

    // Run's loop isn't entered when _totalNeed is 0, so the divisor is positive here.
    float Progress(int replaced) const { return static_cast<float>(replaced) / static_cast<float>(_totalNeed); }

    void Replace(const Candidate& candidate) {
        // Must come before the new screw_id is written: the pool is found by the old one, and a
        // screw left in it could be picked again.
        std::erase_if(PoolOf(candidate.screw->screw_id).candidates,
                      [&](const Candidate& other) { return other.screw == candidate.screw; });
        candidate.screw->screw_id = kLeaderboardTokenScrewId;
        _placed.Add(candidate);
    }

    std::vector<TypePool> _pools;  // In order of first appearance, which breaks ties.
    std::set<int> _layers;
    std::set<int> _boards;
    int _candidateCount = 0;
    int _totalNeed = 0;
    int _replacedSoFar = 0;
    Tally _quotas;
    Tally _placed;
};

}  // namespace

void PlaceLeaderboardTokens(LevelModel& level, int coupleCount) {
    // A count of zero or less leaves the level as it is.
    if (coupleCount > 0) TokenPlacement(level, coupleCount).Run();
}

}  // namespace nuvora
