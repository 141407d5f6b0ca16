/*
 * Turns level results into tower progress: a win adds one goal, and a loss takes back the wins
 * made inside the unfinished stage. Both are saved at once, and both count only while CanGetGoal
 * holds. StageShare turns a win count into the fraction that the home entry's ring draws.
 */
#include "liveops/winstreak/win_streak_activity.h"

#include "board/data/player_data_controller.h"
#include "liveops/framework/activity_class.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/winstreak/win_streak_view.h"

namespace nuvora {

NV_REGISTER_ACTIVITY(WinStreakActivity)

bool WinStreakActivity::CanShowWinStreak() {
    const auto activity = ActivityController::Instance().TryGetOpenedActivity(kType);
    return activity && PlayerDataController::Instance().CurLevelIndex() >= activity->LevelLimit();
}

bool WinStreakActivity::TryToPopupPreview() {
    if (HasShowPreview()) return false;
    SetHasShowPreview(true);
    // Or a player who quits before the next level would be shown it at every launch.
    SaveData();
    WinStreakView::Show("home_auto");
    return true;
}

void WinStreakActivity::OnPassLevel() {
    SingleActivityBase::OnPassLevel();
    if (!CanGetGoal()) return;
    AddGotGoal(1, "clear_level");
    SaveData();
}

void WinStreakActivity::OnLevelFailed() {
    SingleActivityBase::OnLevelFailed();
    if (!CanGetGoal()) return;
    // With stages of 3 and 5 wins, a loss at 4 takes off 1 and leaves 3; a loss at exactly 3 costs
    // nothing.
    UserData->Progress -= GetCurStage().remainProgress;
    SaveData();
}

void WinStreakActivity::ClearLastData() {
    SingleActivityBase::ClearLastData();
    winStreakData.ClearLastData();
}

float WinStreakActivity::StageShare(int progress) const {
    const Place<int> place = PlaceOf(progress);
    // Past the last stage there is no goal to index below.
    if (!CanGetGoal() || place.stage >= StageCount() || place.remainProgress <= 0) return 0;
    return static_cast<float>(place.remainProgress) / static_cast<float>(Stages()[place.stage].goal);
}

}  // namespace nuvora
