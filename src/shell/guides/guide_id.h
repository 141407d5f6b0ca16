/// The guides and unlocks. The numbers are saved, and the level list names them in its column "UnlockType".
#pragma once

#include "base/reflect.h"

namespace nuvora {

enum class GuideId {
    None = 0,
    UnlockHole = 1,
    UnlockHammer = 2,
    UnlockBox = 3,
    AttributeLine = 4,
    AttributeIce = 5,
    AttributeBomb = 6,
    AttributeShutter = 7,
    AttributeChain = 8,
    AttributeKey = 9,
    AttributeShape = 10,
    AttributeTimer = 11,
    ActivityDailySpin = 20,
    FirstLevelGuide = 100,
    FirstShowWinStreak = 200,
};
NV_ENUM(GuideId, None, UnlockHole, UnlockHammer, UnlockBox, AttributeLine, AttributeIce, AttributeBomb,
        AttributeShutter, AttributeChain, AttributeKey, AttributeShape, AttributeTimer, ActivityDailySpin,
        FirstLevelGuide, FirstShowWinStreak)

}  // namespace nuvora
