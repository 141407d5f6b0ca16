/// What the tower popup remembers between its openings.
#pragma once

#include <climits>

#include "base/reflect.h"

namespace nuvora {

struct WinStreakActivityDataModel {
    int lastPlayAnimationLevel = 0;
    bool firstPlay = true;
    NV_RECORD(WinStreakActivityDataModel, lastPlayAnimationLevel, firstPlay)
    NV_RANGES({"lastPlayAnimationLevel", 0, INT_MAX, OutOfRange::Clamp})
};

class WinStreakActivityData final {
public:
    WinStreakActivityData();

    /// The floor that the climber was last shown going to.
    int LastPlayAnimationLevel() const { return _dataModel.lastPlayAnimationLevel; }
    void SetLastPlayAnimationLevel(int level);
    void ClearLastData();
    void Save() const;

private:
    WinStreakActivityDataModel _dataModel;
};

}  // namespace nuvora
