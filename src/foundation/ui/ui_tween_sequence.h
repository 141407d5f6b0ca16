/// Plays animations that a template lists step by step: one when its node is enabled, and one on request for closing.
///
///     UITweenSequence StartSingleTweens=[{Mode=Scale OverrideStartStatus=true EndScale=1 Duration=0.3}]
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "foundation/ui/single_tween.h"

namespace nuvora {

enum class TweenStatus { None, Start, Close };

class UITweenSequence final : public Component {
public:
    using Steps = std::vector<SingleTween>;

    /// Either stops the running sequence, whose action then never runs. Starting first puts every target back.
    void DoStartTween(Action action = {});
    void DoCloseTween(Action action = {});
    TweenStatus Status() const { return _status; }

    float GetStartDuration(bool recalculation = false) const {
        return DurationOf(TweenStatus::Start, StartSingleTweens, recalculation);
    }
    float GetCloseDuration(bool recalculation = false) const {
        return DurationOf(TweenStatus::Close, CloseSingleTweens, recalculation);
    }
    static float GetDuration(const Steps& tweens);

private:
    /// A listed method of the components on a node, as in `{target=Badge method=Play}`.
    struct BoundCall {
        Ref<Node> target;
        std::string method;
        json::Tree argument;
        NV_RECORD(BoundCall, target, method, argument)

        void Invoke() const;
    };

    void OnWake() override;
    void OnEnable() override;

    void RecoverStatus();
    void Run(const Steps& steps, const BoundCall& before, const BoundCall& after, Action action);
    Tween Build(const Steps& steps);
    void Finish(const BoundCall& after, const Action& action);
    float DurationOf(TweenStatus status, const Steps& steps, bool recalculation) const;

    bool PlayOnEnable = true;
    TweenUpdate UpdateType = TweenUpdate::Normal;
    bool IgnoreTimeScale = true;
    bool Loop = false;
    Steps StartSingleTweens;
    Steps CloseSingleTweens;
    BoundCall OnStartBeforeAnim, OnCloseBeforeAnim, OnStartAfterAnim, OnCloseAfterAnim;
    Tween mSequence;
    TweenStatus _status = TweenStatus::None;

    NV_COMPONENT(UITweenSequence, Component, PlayOnEnable, UpdateType, IgnoreTimeScale, Loop, StartSingleTweens,
                 CloseSingleTweens, OnStartBeforeAnim, OnCloseBeforeAnim, OnStartAfterAnim, OnCloseAfterAnim)
};

}  // namespace nuvora
