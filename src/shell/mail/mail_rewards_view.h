/// Shows one gift mail. Its rewards are paid as it opens; the button only closes it.
#pragma once

#include <vector>

#include "foundation/ui/pop_up_base_view.h"
#include "shell/mail/mail_model.h"

namespace nuvora {

class Button;
class RewardItem;
class Text;

class MailRewardsView final : public PopUpBaseView {
public:
    static void Show(const MailModel& mail);
    void Init(MailModel mail);
    static Vec2 GetRewardItemPos(int index, int count);
    /// For a template that sends the rewards to their counters before it closes.
    void PlayItemFlyAnimation();

private:
    void StartView() override;
    void AddButtonListener() override;
    void InitView() override;
    void OnAppearAnimEnd() override;
    void OnReceiveBtnClicked();

    Ref<Node> _content;
    Ref<Button> _receiveBtn;
    Ref<Text> _tmpTitle;
    Ref<Text> _tmpDes;

    MailModel _mailModel;
    std::vector<CommonReward> _rewards;
    std::vector<Ref<RewardItem>> _rewardItems;

    NV_COMPONENT(MailRewardsView, PopUpBaseView, _content, _receiveBtn, _tmpTitle, _tmpDes, PlayItemFlyAnimation)
};

}  // namespace nuvora
