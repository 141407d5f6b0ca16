/// The enumerations that all of the ad engine shares. Their numbers are part of its interface.
#pragma once

#include "base/reflect.h"

namespace nuvora::Plexora::Adaptive {

enum class AdFormat { Rewarded = 1, Interstitial, Banner };
NV_ENUM(AdFormat, Rewarded, Interstitial, Banner)

enum class BannerPosition { TopLeft = 1, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };
NV_ENUM(BannerPosition, TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight)

enum class PoolPhase { Init, Up, Down, Idle };
NV_ENUM(PoolPhase, Init, Up, Down, Idle)

enum class UnitState { Idle = 1, Loading, Loaded, Failed, Timeout, Showing };
NV_ENUM(UnitState, Idle, Loading, Loaded, Failed, Timeout, Showing)

}  // namespace nuvora::Plexora::Adaptive
