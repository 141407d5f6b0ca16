/*
 * Shows the week as cells, offers today's plain and doubled claim, and reports the taps. InitView
 * builds the week, and OnUpdate builds it again once the stay day has moved on. A claim goes to
 * the calendar, whose callback refreshes today's cell; the buttons follow separately, through the
 * event that the calendar triggers after that callback.
 */
#include "economy/daily/daily_login_view.h"

#include "economy/daily/daily_login_controller.h"
#include "economy/daily/daily_login_day_item.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

DailyLoginController& Calendar() { return DailyLoginController::Instance(); }

}  // namespace

NV_REGISTER(DailyLoginView)

void DailyLoginView::Show(const std::string& from) {
    const auto view = UIManager::Instance().OpenUI<DailyLoginView>("UI/DailyLogin/DailyLoginView");
    if (view) view->_from = from;
}

void DailyLoginView::AddEvent() {
    EventUtil::Subscribe(Events::OnTodayLoginSuccess, this, &DailyLoginView::UpdateButtons);
}

void DailyLoginView::RemoveEvent() { EventUtil::Unsubscribe(Events::OnTodayLoginSuccess, this); }

void DailyLoginView::AddButtonListener() {
    _closeBtn->Clicked.Add(this, &DailyLoginView::OnCloseClicked);
    _claimBtn->Clicked.Add(this, &DailyLoginView::OnClaimClicked);
    _doubleClaimBtn->Clicked.Add(this, &DailyLoginView::OnDoubleClaimClicked);
}

void DailyLoginView::InitView() {
    ShowPage(_from, ViewName);
    ShowWeek();
    BehaviorTrackerUtil::Instance().ShowActivityPage(_from, "home", Calendar());
}

void DailyLoginView::PlayAppearAnim() {
    PopUpBaseView::PlayAppearAnim();
    ScrewAudioPlayer::PlayDailyLoginPopUpSound();
}

// After midnight the cells would offer other days than they pay.
void DailyLoginView::OnUpdate() {
    if (_shownStayDay != Calendar().TodayStayDay()) ShowWeek();
}

void DailyLoginView::ShowWeek() {
    // Noted at once, so that OnUpdate doesn't build the same day again in every frame.
    _shownStayDay = Calendar().TodayStayDay();
    // Cleared because the new day may have no cell, and a claim would then refresh the one of the
    // day before.
    _todayItem = nullptr;
    const std::vector<DailyLoginDayModel>& days = Calendar().WeekModel().days;
    for (int i = 0; i < std::ssize(days); ++i) {
        // The last row goes to _day7 by its position, not by its day number. With seven rows, 0 to
        // 5 go to the slots of _daysContent and 6 to _day7.
        const Ref<DailyLoginDayItem> cell = i + 1 == std::ssize(days) ? _day7 : SmallCell(i);
        if (!cell) continue;
        cell->Init(days[i], _from);
        if (cell->IsToday()) _todayItem = cell;
    }
    UpdateButtons();
}

Ref<DailyLoginDayItem> DailyLoginView::SmallCell(int index) const {
    const Ref<Node> slot = _daysContent->Child(index);
    // Without a slot there is no cell, and ShowWeek skips the row.
    if (!slot) return nullptr;
    const Ref<DailyLoginDayItem> cell = slot->GetInChildren<DailyLoginDayItem>();
    // Reuses the cell of an earlier ShowWeek, so that a slot doesn't gain a second one when the
    // week is built again.
    return cell ? cell : Instantiate<DailyLoginDayItem>("UI/DailyLogin/DailyLoginDayItem", slot);
}

void DailyLoginView::UpdateButtons() {
    const bool claimed = Calendar().HasTodayLogin();
    _claimBtn->GetNode().SetActive(!claimed);
    _doubleClaimBtn->GetNode().SetActive(!claimed);
    _tomorrowNote->SetActive(claimed);
    _txtClaimX2->SetText(Localize("Claim") + " x2");
}

void DailyLoginView::OnClaimClicked() {
    ReportClick("claim");
    Calendar().OnClaimClicked(WhileAlive(this, [this] {
        if (_todayItem) _todayItem->UpdateView();
        // The plain claim's callback carries no result, so a missing cell for today is what counts
        // as a failure here.
        ClickPage("claim", _todayItem ? "success" : "fail", ViewName);
    }));
}

void DailyLoginView::OnDoubleClaimClicked() {
    ReportClick("double_claim");
    Calendar().OnDoubleClaimClicked(WhileAlive(this, [this](bool success) {
        // After a failure today is still unclaimed, so the cell stays as it is and the player gets
        // the NoAdsView instead.
        if (success && _todayItem) _todayItem->UpdateView();
        if (!success) UIManager::Instance().OpenUI("UI/Popup/NoAdsView");
        ClickPage("double_claim", success ? "success" : "fail", ViewName);
    }));
}

void DailyLoginView::OnCloseClicked() {
    ClickPage("close_page", "close", ViewName);
    ReportClick("close");
    Close();
}

// Adds the page's origin and the calendar to the report, so that callers only name the action.
void DailyLoginView::ReportClick(const std::string& action) const {
    BehaviorTrackerUtil::Instance().ClickActivityPage(action, _from, "home", Calendar());
}

}  // namespace nuvora
