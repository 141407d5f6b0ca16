/// The popup that lists today's quests under the bar of their chest. It gives way to the chest's popup once all are
/// claimed.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "foundation/ui/pop_up_base_view.h"
#include "liveops/framework/count_down_timer.h"

namespace nuvora {

class Button;
class CoinPanel;
class Template;
class Text;

class DailyQuestView final : public PopUpBaseView {
public:
    static constexpr const char* kPath = "UI/DailyQuest/DailyQuestView";

private:
    void AddButtonListener() override;
    void InitView() override;
    void OnDestroy() override;

    void SetCountdown(int seconds);
    void SetView();
    void FillRows();
    void FillChest();
    void OnClaimClicked();
    void SetFinalProgress(bool isPlayAnim);
    void CheckAndShowFinalReward();
    void OnBoxClicked();
    void CloseRewardsBubble();
    void OnCloseClicked();
    void ReportClick(const std::string& action) const;

    Ref<Button> BoxBtn;
    Ref<Button> CloseBtn;
    /// Its children are the rows. Spare ones are hidden, and a longer day gets more.
    Ref<Node> _rtfContainer;
    Ref<Node> _rtfProgress;
    Ref<Text> _tmpProgress;
    Ref<Text> _tmpCountdown;
    Ref<Image> _imgBox;
    Asset<Template> _rewardItem;
    /// Its parent is the bubble.
    Ref<Node> _rtfFinalRewards;

    CountDownTimer _cdFinalRewardsAnim;
    /// The home screen's, once a claim may have lifted it.
    Ref<CoinPanel> _coinCounter;
    std::string _from = "home";

    NV_COMPONENT(DailyQuestView, PopUpBaseView, BoxBtn, CloseBtn, _rtfContainer, _rtfProgress, _tmpProgress,
                 _tmpCountdown, _imgBox, _rewardItem, _rtfFinalRewards)
};

}  // namespace nuvora
