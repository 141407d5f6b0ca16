/// The lives counter of the home screen and of a level: the number, and the time to the next life or to the end of
/// unlimited ones.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Animator;
class Button;
class Canvas;
class Image;
class Text;

class LifePanel final : public Component {
public:
    /// The icon that hearts fly to.
    const Ref<Node>& HeartIconTrans() const { return _heartIconTrans; }
    /// With false the number stands still, for hearts that are still in the air.
    void BindLifeData(bool toBind) { _bindLifeNum = toBind; }
    /// Lifts the counter above the popups, where its button rests.
    void OverrideSorting(bool flag);
    void PlayHeartAnimation();

private:
    void OnFirstFrame() override;
    void SetLifeRestoreTime(int num);
    void SetInfiniteView();
    void UpdateRemainTime(float seconds);
    void ShowHeartAndButton();

    OptionalRef<Button> _addBtn;
    Ref<Text> _lifeNum;
    Ref<Text> _txtFull;
    Ref<Text> _remainTime;
    Ref<Image> _imgHeart;
    Ref<Animator> _ani;
    Ref<Node> _heartIconTrans;
    Ref<Canvas> _canvas;
    bool _bindLifeNum = false;

    NV_COMPONENT(LifePanel, Component, _addBtn, _lifeNum, _txtFull, _remainTime, _imgHeart, _ani, _heartIconTrans,
                 _canvas)
};

}  // namespace nuvora
