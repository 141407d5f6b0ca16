/// Flies coins, lives, boosters and tokens to where they are counted. It only shows: the caller has granted the reward.
/// Each flight opens an overlay of its own and closes it again. Positions are in the world. Callbacks may be empty and
/// may outlive the caller, so wrap them in `WhileAlive`.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/ref.h"

namespace nuvora {

class FlyAnimationView;
class Node;
class Tween;
enum class EnumRewardItem;
struct ScrollingTickerModel;

class FlyAnimationManager final {
public:
    /// Up to twenty coins, which block input. Without coins neither action runs.
    static void PlayLevelCompleteFlyCoinAnimation(int coinCount, Vec2 startPos, Vec2 endPos,
                                                  Action firstArriveAction = {}, Action completeAction = {});
    /// The same without blocking; `completeAction` runs once the overlay has closed, with or without coins.
    static void PlayStarChestFlyCoinAnimation(int coinCount, Vec2 startPos, Vec2 endPos, Action firstArriveAction = {},
                                              Action completeAction = {});
    static void PlayRefillLifeFlyHeartAnimation(int heartCount, Vec2 startPos, Vec2 endPos, Action arriveAction = {},
                                                Action completeAction = {});
    /// One coin from each hole of a full box.
    static void PlayStageFullFlyCoinAnimation(const std::vector<Vec2>& listHolePos, Vec2 endPos,
                                              Action firstArriveAction = {}, Action completeAction = {});
    static void PlayBuyToolFlyAnimation(EnumRewardItem type, Vec2 startPos, Vec2 endPos, Action arriveAction = {});
    /// A likeness of `go` rises and fades.
    static void PlayCommonFlyAnimation(const Ref<Node>& go, Vec2 startPos, Action completeAction = {});
    static void PlayAdBoxReviveAnimation(Vec2 startPos, Vec2 endPos, Action midAction, Action completeAction);
    static void PlayUseMagnetAnimation(Action midAction, Action completeAction);
    /// Whoever kills `moveTween` closes the overlay too.
    static Ref<FlyAnimationView> PlayScrollingTickerAnimation(const ScrollingTickerModel& model, Vec2 startPos,
                                                              Action completeAction, Tween& moveTween);

    static void PlayLeaderboardTokenFlyAnimation(Vec2 startPos, Vec2 endPos, Action completeAction = {});
    /// Six stars fly to the rank badge; without a start, only the amount pops up there.
    static void PlayTokenLeaderboardGetGoalAnimation(Vec2 startPos, Vec2 endPos, int tokenCount, Action completeAction);
    static void PlayTokenLeaderboardGetGoalAnimation(Vec2 endPos, int tokenCount, Action completeAction);

    /// Closes one open overlay. What was still flying in it never arrives.
    static void ForceCloseAnimView();

private:
    static void PlayTokenLeaderboardGetGoalAndClose(const Ref<FlyAnimationView>& view,
                                                    const std::function<void(Action)>& playAnim, float fallbackSeconds,
                                                    Action completeAction);
};

}  // namespace nuvora
