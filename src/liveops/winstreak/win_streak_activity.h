/// The win streak: each won level is a floor of a tower, and a lost one drops the player to the last stage completed.
#pragma once

#include "liveops/framework/single_activity_base.h"
#include "liveops/winstreak/win_streak_activity_data.h"

namespace nuvora {

class WinStreakActivity final : public SingleActivityBase {
public:
    static constexpr TypeOfActivity kType = TypeOfActivity::WinStreak;
    /// The reason given for its rewards.
    static constexpr const char* kClaimSource = "win_streak";

    WinStreakActivityData winStreakData;

    using SingleActivityBase::SingleActivityBase;

    /// From the level after the one that unlocks it.
    static bool CanShowWinStreak();

    bool TryToPopupPreview() override;
    void OnPassLevel() override;
    void OnLevelFailed() override;
    void ClearLastData() override;

    /// The share of the current stage that is done; 0 while no wins count.
    float GetCurrentStageProgress() const { return StageShare(Progress()); }
    /// The same before the wins that the entry has yet to show.
    float GetCurrentStageProgressPre() const { return StageShare(ProgressWithoutAnim()); }
    bool CanGetRewards() const { return CanClaimReward(); }
    /// Whether losing now would cost floors.
    bool HasFailLoss() const { return CanGetGoal() && GetCurStage().remainProgress > 0; }
    bool HasStageClaimed(int stage) const { return UserData->FinishedStage.contains(stage); }

private:
    float StageShare(int progress) const;
};

}  // namespace nuvora
