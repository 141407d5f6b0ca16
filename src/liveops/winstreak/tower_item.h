/// What lies over one floor of the tower: its number and, where a stage ends, a box with a bubble of its rewards.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/core/timer.h"
#include "liveops/framework/activity_types.h"

namespace nuvora {

class Button;
class Image;
class Text;
class WinStreakActivity;

class TowerItem final : public Component {
public:
    /// Opens the reward popup, unless a claim paid nothing.
    static void ShowPaid(const RewardPairs& paid);

    void SetItemData(int progress, std::shared_ptr<WinStreakActivity> activity, std::string from);
    void SetFinishState(bool finished);
    /// For two seconds.
    void OpenRewardsBubble();
    void CloseRewardsBubble();

private:
    void OnWake() override;
    void SetRewardData();
    void OnBoxClicked();
    void PlayClaimAnim();
    void Claim();

    Ref<Node> _goLayer;
    Ref<Image> _rewardBox;
    Ref<Node> _checkMark;
    Ref<Node> _rewardBubble;
    Ref<Node> _rewardRoot;
    /// Its node has a `ClickOutSideClose`.
    Ref<Button> _btnBox;
    Ref<Text> _greenNum;
    Ref<Text> _blueNum;
    Ref<Node> _goFinished;
    Ref<Node> _goNormal;

    std::shared_ptr<WinStreakActivity> _activity;
    std::string _from;
    /// The stage that ends on this floor, or -1.
    int _stage = -1;
    bool _finished = false;
    Tween _sqClaim;
    Tween _sqReward;
    TimerPtr _dtBubble;

    NV_COMPONENT(TowerItem, Component, _goLayer, _rewardBox, _checkMark, _rewardBubble, _rewardRoot, _btnBox, _greenNum,
                 _blueNum, _goFinished, _goNormal)
};

}  // namespace nuvora
