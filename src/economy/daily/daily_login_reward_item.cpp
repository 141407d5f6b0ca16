/*
 * Shows one reward's icon, count and glows; Init comes before SetPsShow, which reads the today
 * flag it stores.
 */
#include "economy/daily/daily_login_reward_item.h"

#include "economy/daily/daily_reward_icon.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

constexpr DailyRewardIcon kIcon{.coinScale = 0.9f, .otherScale = 0.55f};
constexpr float kCoinShift = 10;

}  // namespace

NV_REGISTER(DailyLoginRewardItem)

void DailyLoginRewardItem::Init(const CommonReward& reward, bool isToday) {
    _bIsToday = isToday;
    const bool isCoins = reward.rewardItem == EnumRewardItem::Coins;
    kIcon.Show(*_icon, reward);
    // Sets x alone, to 10 for coins and 0 for others; y stays.
    _icon->GetNode().SetPosition({isCoins ? kCoinShift : 0, _icon->GetNode().Position().y});
    if (isCoins || reward.rewardItem == EnumRewardItem::InfiniteLife) _tmpCount->SetAlign(TextAlign::Center);
    _tmpCount->SetText(RewardHelper::GetRewardCountStr(reward, "x"));
    // The style isn't put back for other days, which suits CreateRewards, as it makes new items
    // each time.
    if (isToday) _tmpCount->SetStyle(_materialToday);
    _goPs2->SetActive(isToday);
}

void DailyLoginRewardItem::SetPsShow(bool show) {
    _goPs->SetActive(show);
    _goPs2->SetActive(show && _bIsToday);
}

}  // namespace nuvora
