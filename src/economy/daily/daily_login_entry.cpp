/*
 * Opens the calendar on a tap and keeps the badge in step with today's claim while the entry is
 * enabled.
 */
#include "economy/daily/daily_login_entry.h"

#include "economy/daily/daily_login_controller.h"
#include "economy/daily/daily_login_view.h"
#include "engine/scene/register.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"

namespace nuvora {

NV_REGISTER(DailyLoginEntry)

bool DailyLoginEntry::Check() { return RemoteConfigCache::Live().misc_config.show_daily_login; }

void DailyLoginEntry::OnEnable() {
    EventUtil::Subscribe(Events::OnTodayLoginSuccess, this, &DailyLoginEntry::UpdateRedTip);
    // A claim made while the entry was disabled went unheard, so the badge is also brought up to
    // date here.
    UpdateRedTip();
}

void DailyLoginEntry::OnDisable() { EventUtil::Unsubscribe(Events::OnTodayLoginSuccess, this); }

void DailyLoginEntry::OnButtonClicked() { DailyLoginView::Show("home"); }

void DailyLoginEntry::UpdateRedTip() { _redTip->SetActive(!DailyLoginController::Instance().HasTodayLogin()); }

}  // namespace nuvora
