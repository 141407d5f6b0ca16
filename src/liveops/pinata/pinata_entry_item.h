/// One numbered dot of the pinata's entry, which a win fills.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "foundation/core/timer.h"

namespace nuvora {

class Animator;
class Image;
class Text;

class PinataEntryItem final : public Component {
public:
    /// `itemIndex` counts from 1.
    void Init(int progress, int itemIndex, int goal, bool needPlayFullAnim);
    void SetFullImage(bool isFull, bool needPlayFullAnim);
    /// Its size in the template.
    Vec2 BaseLayoutSize();
    /// The numbers follow.
    void SetLayoutSize(Vec2 size);

private:
    enum class BgType { First, Middle, Last };

    Ref<Animator> _fullAnim;
    Ref<Image> _bgImage;
    /// On the empty dot and on the filled one.
    Ref<Text> _numText1;
    Ref<Text> _numText2;

    Vec2 _baseLayoutSize{0};
    float _baseFontSize1 = 0;
    float _baseFontSize2 = 0;
    TimerPtr _playFullAnimTimer;

    NV_COMPONENT(PinataEntryItem, Component, _fullAnim, _bgImage, _numText1, _numText2)
};

}  // namespace nuvora
