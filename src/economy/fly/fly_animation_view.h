/// The overlay of one flight: it makes the flying items and moves them. They go with it when it closes.
#pragma once

#include <string_view>

#include "engine/tween/tween.h"

namespace nuvora {

class FlyCoinItem;
class FlyToolItem;
class Image;
enum class EnumRewardItem;
struct ScrollingTickerModel;

class FlyAnimationView final : public Component {
public:
    static constexpr std::string_view kPath = "UI/FlyAnimation/FlyAnimationView";

    /// Opens one more overlay.
    static Ref<FlyAnimationView> Create();
    /// Stops every emitter on and below the node, clears it and starts it again.
    static void RestartChildParticles(const Node& root);

    /// While on, the overlay swallows taps.
    void EnableBgRaycast(bool isEnable);
    void Close();

    /// The coin comes out after `delay`, scatters to `tempPos` and hovers there for `interval`.
    void PlaySingleCoinFly(Vec2 startPos, float delay, Vec2 tempPos, Vec2 targetPos, float interval,
                           Action arriveAction);
    void PlayStageFullCoinFly(Vec2 startPos, float delay, Vec2 targetPos, Action arriveAction);
    void PlaySingleHeartFly(Vec2 startPos, float delay, Vec2 tempPos, Vec2 targetPos, Action arriveAction);
    void PlayToolItemFly(EnumRewardItem type, Vec2 startPos, Vec2 endPos, Action arriveAction);
    void PlayCommonItemFly(const Node& go, Vec2 startPos, Action completeAction);

    // These three close the overlay when they end.
    void PlayAdBoxRevive(Vec2 startPos, Vec2 endPos, Action midAction, Action arriveAction);
    void PlayMagnetAnimation(Action midAction, Action completeAction);
    /// `startPos` is in the overlay's own space.
    Tween PlayScrollingTickerAnimation(const ScrollingTickerModel& model, Vec2 startPos, Action completeAction);

    void PlayLeaderboardTokenItemFlyAnim(Vec2 startPos, Vec2 endPos, Action completeAction);
    void PlayTokenLeaderboardGetGoalAnim(Vec2 startPos, Vec2 endPos, int tokenCount, Action completeAction);
    void PlayTokenLeaderboardGetGoalAnim(Vec2 endPos, int tokenCount, Action completeAction);

    Ref<FlyCoinItem> CreateCoinItem();
    Ref<FlyCoinItem> CreateHeartItem();
    Ref<FlyCoinItem> CreateStarItem(Vec2 startPos);
    Ref<FlyToolItem> CreateToolItem(EnumRewardItem type);

private:
    Ref<Node> Spawn(std::string_view key);
    Ref<Node> SpawnAt(std::string_view key, Vec2 position);
    /// The action, made to do nothing once the overlay is closed.
    Action WhileOpen(Action action);
    Action ThenClose(Action action);
    Action ThenDestroy(Action action, const Ref<Node>& item);
    /// Ends the flight with the item's burst and the action.
    void Land(const Tween& flight, const Ref<FlyCoinItem>& item, Action arriveAction);

    Ref<Image> _bg;
    Ref<Node> _content;
    bool _closed = false;

    NV_COMPONENT(FlyAnimationView, Component, _bg, _content)
};

}  // namespace nuvora
