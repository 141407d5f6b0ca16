/// Lists the rewards that were just granted.
#pragma once

#include <vector>

#include "board/data/common_reward.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;

class ShowRewardsView final : public PopUpBaseView {
public:
    /// A running level pauses behind it.
    static void Show(const std::vector<CommonReward>& rewards);

private:
    void StartView() override;
    void AddButtonListener() override;
    /// An event of the popup's clip.
    void PlayRewardsAppearAnim();

    Ref<Node> _content;
    Ref<Button> _receiveBtn;

    NV_COMPONENT(ShowRewardsView, PopUpBaseView, _content, _receiveBtn, PlayRewardsAppearAnim)
};

}  // namespace nuvora
