/// How the popups that hand out rewards lay out and reveal their tiles.
#pragma once

#include <vector>

#include "board/data/common_reward.h"
#include "engine/scene/node.h"

namespace nuvora {

class RewardItem;

class RewardTiles final {
public:
    /// One or two stand in a wide row; more in rows of three, filled from the bottom.
    static Vec2 Position(int index, int count);
    /// A hidden tile for each reward. `content` has room for two rows, and shrinks for more.
    static std::vector<Ref<RewardItem>> Create(const std::vector<CommonReward>& rewards, const Ref<Node>& content);
    /// Pops a hidden tile up, on real time.
    static void Reveal(const Ref<Node>& tile);
};

}  // namespace nuvora
