/// The coin counter of the home screen and of a level. It counts up when flying coins arrive.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class Button;
class Canvas;
class Text;

class CoinPanel final : public Component {
public:
    /// The icon that coins fly to.
    const Ref<Node>& TsfCoin() const { return _tsfCoin; }
    void SetCoinNum(int num);
    /// Lifts the counter above the popups, where its button rests.
    void OverrideSorting(bool flag);
    void SetAddBtnShow(bool show);

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCoinChanged(int balance);
    void PlayCoinChangedAnim();
    void PlayGetCoinAnim();

    Ref<Button> _addBtn;
    Ref<Text> _coinNum;
    Ref<Node> _tsfCoin;
    Ref<Canvas> _canvas;
    bool ReInitAfterStart = false;
    Tween _scaleTween;
    Tween _counting;

    NV_COMPONENT(CoinPanel, Component, _addBtn, _coinNum, _tsfCoin, _canvas, ReInitAfterStart)
};

}  // namespace nuvora
