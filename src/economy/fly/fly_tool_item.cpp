/*
 * Gives a flying booster its icon and the offset of its first hop; both follow from the type, so
 * `Init` comes first.
 */
#include "economy/fly/fly_tool_item.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

constexpr Vec2 kHop{1.37f, 1.41f};

}  // namespace

NV_REGISTER(FlyToolItem)

void FlyToolItem::Init(EnumRewardItem type) {
    _type = type;
    _icon->SetSprite(RewardHelper::IconOf(type));
}

Vec2 FlyToolItem::GetFlyTempPos() const {
    // Hole hops by (1.37, 1.41), Magnet by (-1.37, 1.41) and any other type straight up by (0,
    // 1.41).
    if (_type == EnumRewardItem::Hole) return kHop;
    return {_type == EnumRewardItem::Magnet ? -kHop.x : 0, kHop.y};
}

void FlyToolItem::HideIcon() { _icon->GetNode().SetActive(false); }

}  // namespace nuvora
