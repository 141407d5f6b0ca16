/// A booster on its way from the purchase popup to its button.
#pragma once

#include "board/data/common_reward.h"
#include "engine/scene/node.h"

namespace nuvora {

class Image;

class FlyToolItem final : public Component {
public:
    void Init(EnumRewardItem type);
    /// Where it hops before it dives: up, and away from its button.
    Vec2 GetFlyTempPos() const;
    void ShowLizi() { _liziObj->SetActive(true); }
    void HideIcon();

private:
    Ref<Image> _icon;
    Ref<Node> _liziObj;
    EnumRewardItem _type = EnumRewardItem::None;

    NV_COMPONENT(FlyToolItem, Component, _icon, _liziObj)
};

}  // namespace nuvora
