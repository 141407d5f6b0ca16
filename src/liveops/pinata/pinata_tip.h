/// The bubble over the pinata's entry: the tasks and the time left. A tap outside it closes it.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class CanvasGroup;
class CountDownTimer;
class PinataActivity;
class Text;

class PinataTip final : public Component {
public:
    Event<> Shown;
    /// Once it is out of sight.
    Event<> Hidden;

    /// False from the moment it begins to close.
    bool IsShowing() const { return _isVisible; }
    /// The row of `lockAnimStage` is shown unlocking.
    void Show(const Node& eggRect, int lockAnimStage = -1);
    void Hide(bool immediately = false);
    void ToggleByEntryClick(const Node& eggRect);

private:
    void OnUpdate() override;

    void InitRows(const PinataActivity* activity, int lockAnimStage);
    void AlignTo(const Node& eggRect);
    void FollowTime(const PinataActivity* activity);
    void StopFollowingTime();
    void ShowTime(int seconds);
    void ResetLook();
    void FinishHiding();

    Ref<Text> _txtLeftTime;
    Ref<Text> _txtTip;
    Ref<Node> _animRoot;
    Ref<CanvasGroup> _canvasGroup;

    Ref<CountDownTimer> _countDown;
    Tween _animSequence;
    bool _isVisible = false;
    int _ignoreOutsideClickUntilFrame = -1;

    NV_COMPONENT(PinataTip, Component, _txtLeftTime, _txtTip, _animRoot, _canvasGroup)
};

}  // namespace nuvora
