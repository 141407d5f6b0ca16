/// The tiles of what a product holds. A layout leaves out those that its products never have.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class RewardItem;

class BundleContents final : public Component {
public:
    /// The same number of each booster, and coins on the template's own picture.
    template <class Model>
    void Show(const Model& model) {
        ShowCoins(model.coinsCount);
        ShowTools(model.toolsCount, model.toolsCount, model.toolsCount);
        ShowLife(model.infiniteLifeSeconds);
    }
    /// A tile with nothing in it is hidden.
    void ShowTools(int holes, int hammers, int magnets);
    void ShowLife(int seconds);
    RewardItem& Coins() const;

private:
    void ShowCoins(int count);

    Ref<RewardItem> _rewardCoins;
    OptionalRef<RewardItem> _rewardHole;
    OptionalRef<RewardItem> _rewardHammer;
    OptionalRef<RewardItem> _rewardBox;
    OptionalRef<RewardItem> _rewardLife;

    NV_COMPONENT(BundleContents, Component, _rewardCoins, _rewardHole, _rewardHammer, _rewardBox, _rewardLife)
};

}  // namespace nuvora
