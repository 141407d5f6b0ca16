/// One reward on a result card or out of a chest. The screen's clips or code run its animations.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/framework/activity_types.h"

namespace nuvora {

class Image;
class ParticleEmitter;
class Text;

class ActivityChestRewardItem final : public Component {
public:
    Ref<ActivityChestRewardItem> Init(RewardPair reward);

    /// Fades the glows and the count in.
    void Light();
    /// Bobs for ever.
    void Idle();
    /// Fades the glows and the count out.
    void StopIdle();
    /// Shows twice the count; it grants nothing.
    void Double();
    void StartRotate();
    void StopRotate() { _rotateAnim.Kill(); }
    /// To its counter on the home screen, or to the middle of a level.
    void FlyToTarget(float delayTime);

private:
    EnumRewardItem Kind() const { return static_cast<EnumRewardItem>(_reward.first); }
    const Ref<Text>& VisibleCount() const;
    void FadeGlows(float alpha, float duration);
    Vec2 FlyTarget() const;
    void OnArrived();

    Ref<Image> _imgIcon;
    Ref<Image> _imgLight1;
    Ref<Image> _imgLight2;
    /// In the corner, and centred.
    Ref<Text> _tmpCount;
    Ref<Text> _tmpMidCount;
    Ref<ParticleEmitter> _psDouble2;
    Ref<Node> _light;

    RewardPair _reward;
    Tween _rotateAnim;

    NV_COMPONENT(ActivityChestRewardItem, Component, _imgIcon, _imgLight1, _imgLight2, _tmpCount, _tmpMidCount,
                 _psDouble2, _light, Light, Idle, StopIdle, Double, StartRotate, StopRotate, FlyToTarget)
};

}  // namespace nuvora
