/// The quest chest opens and throws out its rewards, which a video doubles.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class RewardItem;
class Template;
class Text;

class DailyQuestClaimView final : public PopUpBaseView {
public:
    static constexpr const char* kPath = "UI/DailyQuest/DailyQuestClaimView";

private:
    void AddButtonListener() override;
    void InitView() override;
    void OnClose() override;

    void ShowRewards();
    void SetButtonsOn(bool on);
    void Claim();
    void ClaimDouble();
    void OnVideoWatched();
    /// Events for the popup's clip.
    void PlayCoinChangeAnim();
    void PlayRewardsAppearAnim() {}

    Ref<Button> _btnAd;
    Ref<Button> _btnClaim;
    Ref<Node> _tsfRewardsContent;
    Ref<Node> _tsfChest;
    Asset<Template> _templateItem;
    Ref<Text> _txtClaimX2;

    /// Each shows a copy of its reward, so doubling them leaves the chest as it is.
    std::vector<Ref<RewardItem>> _rewardItems;

    NV_COMPONENT(DailyQuestClaimView, PopUpBaseView, _btnAd, _btnClaim, _tsfRewardsContent, _tsfChest, _templateItem,
                 _txtClaimX2, PlayCoinChangeAnim, PlayRewardsAppearAnim)
};

}  // namespace nuvora
