/// The kinds of live activity, and the states that each goes through.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/reflect.h"
#include "board/data/common_reward.h"

namespace nuvora {

/// The names are part of the save keys and of the remote configuration.
enum class TypeOfActivity { None = 1, WinStreak = 2, TokenLeaderboard = 3, Pinata = 4 };
NV_ENUM(TypeOfActivity, None, WinStreak, TokenLeaderboard, Pinata)

enum class TypeOfActivityStates {
    None = 0,
    /// The event runs, but the player's level is too low: a preview that collects nothing.
    Lock = 1,
    WarmUp = 2,
    Ongoing = 3,
    /// The server's clock says that it is over.
    ReadyToClose = 4,
    /// The countdown says that it is over; the server's clock may yet disagree.
    LocalTimeEnd = 5,
    /// Play has ended and the summary window runs.
    Deadline = 6,
};
NV_ENUM(TypeOfActivityStates, None, Lock, WarmUp, Ongoing, ReadyToClose, LocalTimeEnd, Deadline)

/// An `EnumRewardItem` value and a count.
using RewardPair = std::pair<int, int>;
using RewardPairs = std::vector<RewardPair>;

inline RewardPairs ToRewardPairs(const std::vector<CommonRewardConfig>& rewards) {
    RewardPairs pairs;
    for (const CommonRewardConfig& reward : rewards) pairs.emplace_back(reward.id, reward.count);
    return pairs;
}

/// The index of the band whose ranks, from `upper` to `floor`, include this one, or -1. Of two the later counts.
template <class Band>
int FindRankBand(const std::vector<Band>& bands, int rank) {
    int index = static_cast<int>(bands.size()) - 1;
    while (index >= 0 && (rank < bands[index].upper || rank > bands[index].floor)) --index;
    return index;
}

}  // namespace nuvora
