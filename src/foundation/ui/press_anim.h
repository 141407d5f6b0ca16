/// Press feedback: a control dips while it is held and springs back when it is let go, on real time.
#pragma once

#include "engine/input/handlers.h"
#include "engine/tween/tween.h"

namespace nuvora {

class Selectable;

class PressAnim : public Component, public PressHandler, public CrossingHandler {
public:
    /// One step of the feedback.
    struct TweenSetting {
        float Duration = 0;
        Ease EaseType = Ease::Linear;
        Vec2 Scale{1};
        bool UseCurve = false;
        nuvora::Curve Curve = {};
        NV_RECORD(TweenSetting, Duration, EaseType, Scale, UseCurve, Curve)
    };

    /// Switching it off puts the scale back.
    void SetAnimEnable(bool enable);
    void Recover();
    void DownAnim() { Play(DownSetting); }
    void UpAnim();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;

protected:
    /// The second up step follows the first only where `secondUp` says so.
    PressAnim(Ease ease, float upScale, bool secondUp);

    void OnWake() override;
    virtual void OnPressed() {}

    bool mIsPress = false;
    /// The pointer is over the control.
    bool mIsStay = false;
    bool mIsEnable = true;

private:
    bool Responds() const;
    Tween Play(const TweenSetting& step);

    /// Left out, these two are its own node and the control on it.
    OptionalRef<Node> m_ScaleTransform;
    OptionalRef<Selectable> m_Selectable;
    /// The steps' scales are factors of the scale that it woke with.
    bool RelativeScale = true;
    TweenSetting DownSetting;
    TweenSetting UpSetting;
    bool NeedSecondUpSetting;
    TweenSetting SecondUpSetting;
    Vec2 mStartScale{1};
    Tween mTween;

    NV_COMPONENT(PressAnim, Component, m_ScaleTransform, m_Selectable, RelativeScale, DownSetting, UpSetting,
                 NeedSecondUpSetting, SecondUpSetting)
};

}  // namespace nuvora
