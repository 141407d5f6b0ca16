/// The tokens of a level, flown as a string of six stars to the player's rank badge while their number rises and stays.
#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/tween/tween.h"

namespace nuvora {

class Template;
class Text;

class TokenLeaderboardGetGoalAnimation final : public Component {
public:
    static constexpr int NumStars = 6;

    void Play(Vec2 startPos, Vec2 endPos, int tokenCount, Action onComplete);

private:
    void OnDestroy() override { KillSequence(); }
    void KillSequence();
    void InvokeComplete();
    void EnsureStarInstances(Vec2 startPos);
    void RestoreVisualState();
    void RaiseCount(Vec2 startPos, int tokenCount);
    void ScheduleStar(const Ref<Node>& star, float time, const std::vector<Vec2>& curve);
    void LandStar(Node& star, Vec2 endPos);

    OptionalRef<Node> _star;
    OptionalRef<Text> _count;
    /// The burst of each landing, and the trail of each star.
    Asset<Template> _effect;
    Asset<Template> _tailEffect;
    Tween _sequence;
    std::array<Ref<Node>, NumStars> _starInstances;
    Action _onComplete;

    NV_COMPONENT(TokenLeaderboardGetGoalAnimation, Component, _star, _count, _effect, _tailEffect)
};

}  // namespace nuvora
