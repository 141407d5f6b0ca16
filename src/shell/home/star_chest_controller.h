/// The level chest: it fills by one step for every level won and then pays coins. The rows of its table follow one
/// another and the last repeats, so everything follows from the number of levels won and nothing is saved.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "services/analytics/activity_tracking_context.h"
#include "shell/home/chest_progress.h"

namespace nuvora {

class CSVTable;

struct StarChestModel {
    int Id = 0;
    /// The levels that fill this chest, and the coins that it pays.
    int Require = 0;
    int Rewards = 0;
};

struct StarChestData {
    std::vector<StarChestModel> dataModel;
};

class StarChestController final : public Singleton<StarChestController>, public IActivityTrackingContext {
public:
    /// Replaces the rows; they are used in the order of their ids.
    void Load(const CSVTable& table);

    /// After that many wins. Right after a win, no progress means that a chest has just filled.
    ChestProgress GetCurProgress(int level) const;
    ChestProgress PlayersProgress() const;
    /// Of the chest that this many wins fall into, or have just filled.
    int GetCoinCount(int level) const;

    std::string ActivityName() const override { return "level_chest"; }
    std::string ActivityId() const override { return {}; }
    int ActivitySeason() const override { return 0; }

private:
    void Init() override;

    StarChestData _data;
};

}  // namespace nuvora
