/*
 * Offers the wheel on the home screen when config and level allow it, and keeps the badge in step
 * with the controller's free spin through two events.
 */
#include "economy/daily/daily_spin_entry.h"

#include "board/data/player_data_controller.h"
#include "economy/daily/daily_spin_controller.h"
#include "economy/daily/daily_spin_view.h"
#include "engine/scene/register.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"

namespace nuvora {

NV_REGISTER(DailySpinEntry)

bool DailySpinEntry::Check() {
    const MiscConfig& config = RemoteConfigCache::Live().misc_config;
    // Reaching the configured level is enough; it need not be passed.
    return config.show_daily_spin && PlayerDataController::Instance().CurLevelIndex() >= config.show_daily_spin_level;
}

void DailySpinEntry::OnStart() {
    activityId = GuideId::ActivityDailySpin;
    if (_unlockTip) _unlockTip->SetActive(false);
    EventUtil::Subscribe(Events::OnFreeSpinChanged, this, &DailySpinEntry::UpdateRedTip);
    EventUtil::Subscribe(Events::OnBackToHomeView, this, &DailySpinEntry::UpdateRedTip);
    // The events tell only of later changes, so the badge is set once by hand.
    UpdateRedTip();
}

void DailySpinEntry::OnButtonClicked() { DailySpinView::Show("home"); }

void DailySpinEntry::UpdateRedTip() { _redTip->SetActive(DailySpinController::Instance().FreeToSpin()); }

}  // namespace nuvora
