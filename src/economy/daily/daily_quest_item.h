/// One row of the quest popup: the reward, the progress, and a button to play on or to claim.
#pragma once

#include <string>

#include "economy/daily/quest_model.h"
#include "engine/scene/component.h"

namespace nuvora {

class Button;
class RewardItem;
class Text;

class DailyQuestItem final : public Component {
public:
    /// `onClaimClicked` runs after the reward has been granted.
    void Init(const QuestModel& questModel, Action onClaimClicked);

private:
    void OnFirstFrame() override;
    void SetUI();
    void SetButton();
    void DoGo();
    void DoClaim();
    void PlayDoneAnim();
    void FlyReward(const CommonReward& reward) const;
    void ReportClick(const std::string& action) const;

    Ref<Text> _tmpTitle;
    Ref<Text> _tmpProgress;
    Ref<Node> _rtfProgress;
    Ref<Button> _btnClaim;
    Ref<Button> _btnGo;
    Ref<Node> _goClaimed;
    Ref<RewardItem> _rewardItem;
    Ref<Node> _tfDone;

    QuestModel _questModel;
    Action _onClaimClicked;
    std::string _from = "home";

    NV_COMPONENT(DailyQuestItem, Component, _tmpTitle, _tmpProgress, _rtfProgress, _btnClaim, _btnGo, _goClaimed,
                 _rewardItem, _tfDone)
};

}  // namespace nuvora
