/// The popup of a completed task: a pause, then the egg to tap, then the coins. It has no way out before the last.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/timer.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class PinataActivity;
class PinataView_EggContent;
class PinataView_RewardContent;

class PinataView final : public PopUpBaseView {
public:
    static void Show(std::string_view from);

private:
    enum class ClickPhase { DelayShow, EggClick, RewardClaim };

    void AddButtonListener() override;
    void InitView() override;
    void OnClose() override;

    void ApplyPhase(ClickPhase phase);
    void RefreshTexts();
    void OnBgClicked();

    Ref<Button> _btnBg;
    Ref<Image> _titleImage;
    Ref<PinataView_EggContent> _eggContent;
    Ref<PinataView_RewardContent> _rewardContent;
    /// Fireworks.
    Ref<Node> _yanhuaEffect;

    std::shared_ptr<PinataActivity> _activity;
    std::string _from;
    ClickPhase _currentPhase = ClickPhase::EggClick;
    TimerPtr _delayShowTimer;

    NV_COMPONENT(PinataView, PopUpBaseView, _btnBg, _titleImage, _eggContent, _rewardContent, _yanhuaEffect)
};

}  // namespace nuvora
