/// The coins out of the egg. They are paid as they appear; a tap then sends them to the counter.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace nuvora {

class Animator;
class Image;
class PinataActivity;
class Text;

class PinataView_RewardContent final : public Component {
public:
    void Initialize(std::shared_ptr<PinataActivity> activity, Action closeView,
                    std::function<int()> getExtraClickCount);
    /// Showing it claims.
    void SetVisible(bool visible);
    /// Does nothing after the claim, when the activity is at its next task.
    void RefreshRewardText(int extraClickCount);
    void OnBgClicked();

private:
    void Claim();

    Ref<Image> _getCoinIconImage;
    Ref<Text> _getCoinCount;
    Ref<Animator> _rewardAnimator;

    std::shared_ptr<PinataActivity> _activity;
    Action _closeView;
    std::function<int()> _getExtraClickCount;
    bool _hasClaimedReward = false;
    int _claimedCoinCount = 0;

    NV_COMPONENT(PinataView_RewardContent, Component, _getCoinIconImage, _getCoinCount, _rewardAnimator)
};

}  // namespace nuvora
