/*
 * Fills one cell from its day model and keeps its look in step with the calendar. Init stores the
 * model and the today flag and builds the rewards before UpdateView, which relies on them and can
 * be called alone after a claim. The video button asks the calendar to claim the day, and the
 * answer comes back to OnVideoResult.
 */
#include "economy/daily/daily_login_day_item.h"

#include "economy/daily/daily_login_controller.h"
#include "economy/daily/daily_login_reward_item.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

DailyLoginController& Calendar() { return DailyLoginController::Instance(); }

}  // namespace

NV_REGISTER(DailyLoginDayItem)

void DailyLoginDayItem::Init(const DailyLoginDayModel& model, const std::string& from) {
    _model = model;
    _from = from;
    // Needed for cell 7, where SetColor returns before it chooses a title.
    _curTitle = _titleOtherDay;
    _isToday = Calendar().IsToday(model.day);
    CreateRewards();
    UpdateView();
}

// Added here and not in Init, which can run several times and would add the handler again.
void DailyLoginDayItem::OnFirstFrame() { _videoBtn->Clicked.Add(this, &DailyLoginDayItem::OnVideoClicked); }

void DailyLoginDayItem::CreateRewards() {
    DestroyChildren(*_rewardContent);
    // Emptied along with the nodes, so that UpdateView doesn't reach the rewards of the former
    // day.
    _rewardScripts.clear();
    for (const CommonReward& reward : _model.rewards) {
        _rewardScripts.push_back(
            Instantiate<DailyLoginRewardItem>("UI/DailyLogin/DailyLoginRewardItem", _rewardContent));
        _rewardScripts.back()->Init(reward, _isToday);
    }
}

void DailyLoginDayItem::UpdateView() {
    const bool claimed = Calendar().HasDayLogin(_model.day);
    // With today at cell 5, an unclaimed cell 3 is missed, while cells 5 to 7 are not.
    const bool missed = Calendar().IsDayBeforeToday(_model.day) && !claimed;
    _loginObj->SetActive(claimed);
    for (const Ref<DailyLoginRewardItem>& reward : _rewardScripts) reward->SetPsShow(!claimed);
    _videoBtn->SetInteractable(missed);
    _goAdsIcon->SetActive(missed);
    // Comes before the text is set, because it chooses the title that receives it.
    SetColor();
    SceneObjectExtension::SetLocalText(_curTitle, "Day {0}", _model.day);
}

void DailyLoginDayItem::SetColor() {
    if (_model.day == DailyLoginController::kWeek) return;
    _bg->SetSprite(ResourceLoadHelper::LoadAtlasSprite("DailyLogin", _isToday ? "Daily_Bg_1" : "Daily_Bg_0"));
    _curTitle = _isToday ? _titleToday : _titleOtherDay;
    _titleToday->GetNode().SetActive(_isToday);
    _titleOtherDay->GetNode().SetActive(!_isToday);
}

void DailyLoginDayItem::OnVideoClicked() {
    BehaviorTrackerUtil::Instance().ClickActivityPage("video_sign_in", _from, "home", Calendar());
    // The answer may come when this cell is gone, so it is tied to the cell's life; the claim
    // itself is made by the calendar and doesn't depend on it.
    Calendar().OnBeforeDayVideoClicked(_model, WhileAlive(this, [this](bool success) { OnVideoResult(success); }));
}

void DailyLoginDayItem::OnVideoResult(bool success) {
    if (success) {
        UpdateView();
    } else {
        UIManager::Instance().OpenUI("UI/Popup/NoAdsView");
    }
    BehaviorTrackerUtil::Instance().ClickPage("video_claim", success ? "success" : "fail", DailyLoginController::kPage);
}

}  // namespace nuvora
