/// The tile of one reward: its icon and its count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/data/common_reward.h"
#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace nuvora {

class Image;
class Sprite;
class Text;

class RewardItem final : public Component {
public:
    /// Shares the record, so that `Double` changes the caller's too.
    void Init(std::shared_ptr<CommonReward> reward);
    /// Shows a copy.
    void Init(const CommonReward& reward) { Init(std::make_shared<CommonReward>(reward)); }
    /// A coin pack of the shop, with the glitter of its size.
    void InitForCoinsSmall(int iconId, int count) { InitForPack(iconId, count, false); }
    void InitForCoinsBig(int iconId, int count) { InitForPack(iconId, count, true); }
    void InitForCoinsOnly(Asset<Sprite> sprite, int count);
    /// Also gives the icon its sprite's size.
    void SetCount(int count);
    void SetCount(std::string countStr);

    const CommonReward& Reward() const { return *_reward; }

    /// After a beat the count doubles, turns gold and pulses.
    void Double();
    /// Swings back and darts to the counter of its kind; in a level, to the middle of the screen.
    void FlyToTarget(float delayTime);

private:
    void InitForPack(int iconId, int count, bool large);
    void ShowCount();
    std::string GetCountText(int count) const;
    Vec2 Target() const;

    OptionalRef<Node> _container;
    OptionalRef<Image> _light;
    Ref<Image> _icon;
    Ref<Text> _num;
    /// The glitter of small, middling and large coin packs; a tile may do without.
    std::vector<Ref<Node>> _goPS;
    std::shared_ptr<CommonReward> _reward = std::make_shared<CommonReward>();

    NV_COMPONENT(RewardItem, Component, _container, _light, _icon, _num, _goPS)
};

}  // namespace nuvora
