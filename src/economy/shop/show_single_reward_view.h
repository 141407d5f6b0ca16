/// Shows one thing that was just granted.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class Text;

struct Sprite;

class ShowSingleRewardView final : public PopUpBaseView {
public:
    static Ref<ShowSingleRewardView> Show(Asset<Sprite> sprite, const std::string& countStr = "");
    void Init(Asset<Sprite> sprite, const std::string& countStr);

private:
    void StartView() override;
    void AddButtonListener() override;
    /// An event of the popup's clip.
    void PlayRewardsAppearAnim();

    Ref<Node> _reward;
    Ref<Image> _icon;
    Ref<Text> _count;
    Ref<Button> _receiveBtn;

    NV_COMPONENT(ShowSingleRewardView, PopUpBaseView, _reward, _icon, _count, _receiveBtn, PlayRewardsAppearAnim)
};

}  // namespace nuvora
