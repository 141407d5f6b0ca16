/// The "+n" that rises from the egg at a tap.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class CanvasGroup;
class Text;

class PinataView_EggContentClickCoinItem final : public Component {
public:
    void Play(int coinCount, Vec2 anchoredPosition, Action onComplete = {});
    /// Ends it now, with its completion.
    void ForceStop();
    bool IsPlaying() const { return _isPlaying; }
    Vec2 TemplatePosition() const { return _templatePosition; }

private:
    void OnWake() override { _templatePosition = GetNode().Position(); }

    Ref<Text> _txtCoinCount;
    Ref<CanvasGroup> _canvasGroup;

    Vec2 _templatePosition{0};
    Tween _sequence;
    Action _onComplete;
    bool _isPlaying = false;

    NV_COMPONENT(PinataView_EggContentClickCoinItem, Component, _txtCoinCount, _canvasGroup)
};

}  // namespace nuvora
