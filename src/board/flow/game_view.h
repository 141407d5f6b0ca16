/// The screen laid over the board while a level runs.
#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace nuvora {

struct ScrollingTickerModel;

// TODO: only what the driver needs.
class GameView final : public Component {
public:
    void Init() {}
    void InitTimeLimit(int /*timeLimit*/) {}
    void UpdateTimeLimit(int /*leftTime*/) {}
    void UpdateTools() {}
    Tween PlayScrollingTickerAnimation(const ScrollingTickerModel&, Vec2 /*startPos*/, Action /*completeAction*/) {
        return {};
    }
    void ResetToolTipTimer() {}
    float BoxInitPosX() const { return -5.8f; }
    Ref<Node> LeaderboardTokenIconTrans() const { return {}; }
    Ref<Node> SpawnUiEffect(const Asset<Template>&) { return {}; }
    void SetUiEffectWorldPosition(const Ref<Node>&, Vec2 /*worldPosition*/) {}
};

}  // namespace nuvora
