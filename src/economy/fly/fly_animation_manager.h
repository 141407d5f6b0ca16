/// Flies coins, lives and boosters across the screen. Positions are in the world.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/ref.h"

namespace nuvora {

// TODO: nothing flies yet; the callbacks run at once.
class FlyAnimationManager final {
public:
    static void PlayStageFullFlyCoinAnimation(const std::vector<Vec2>& /*listHolePos*/, Vec2 /*endPos*/) {}
    static void PlayLeaderboardTokenFlyAnimation(Vec2 /*startPos*/, Vec2 /*endPos*/) {}
    static void PlayAdBoxReviveAnimation(Vec2 /*startPos*/, Vec2 /*endPos*/, Action midAction, Action completeAction) {
        PlayUseMagnetAnimation(midAction, completeAction);
    }
    static void PlayUseMagnetAnimation(Action midAction, Action completeAction) {
        midAction();
        completeAction();
    }
};

}  // namespace nuvora
