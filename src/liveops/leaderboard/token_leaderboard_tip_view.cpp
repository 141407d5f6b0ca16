/*
 * Shows the rules with their button disabled for the first two seconds, records that they were
 * shown, and keeps `isShowing` up to date.
 */
#include "liveops/leaderboard/token_leaderboard_tip_view.h"

#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/timer.h"

namespace nuvora {
namespace {

constexpr float kReadingTime = 2;

}  // namespace

NV_REGISTER(TokenLeaderboardTipView)

void TokenLeaderboardTipView::Show(Activity activity, Action closeAction) {
    const auto view = Open<TokenLeaderboardTipView>(std::move(activity));
    if (!view) return;
    view->_closeAction = std::move(closeAction);
    isShowing = true;
}

void TokenLeaderboardTipView::AddButtonListener() {
    // Read at the click, because Show stores the action only after Open has returned.
    _clickBtn->Clicked.Add(this, [this] { Close(_closeAction); });
}

void TokenLeaderboardTipView::OnStart() { SaveDataHelper::Save(kShownKey, true); }

void TokenLeaderboardTipView::InitView() {
    _clickBtn->SetInteractable(false);
    Timer::DelayAction(this, kReadingTime, [this] { _clickBtn->SetInteractable(true); });
}

void TokenLeaderboardTipView::OnDestroy() {
    // For a view destroyed without being closed; after a close, OnClose has already reset the
    // flag.
    if (!IsClosed()) isShowing = false;
}

}  // namespace nuvora
