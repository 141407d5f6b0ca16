/// One badge of the multiplier strip. A larger, brighter look lies over it while it is selected.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class CanvasGroup;
class Image;
class Text;
class Tween;

class TokenLeaderboardTokenScaleItem final : public Component {
public:
    /// `count` is the stage's multiplier.
    void Init(int stage, int count);
    void SetSelectState(bool isSelected);

    void PlayUnselectAnim();
    /// The selection passes over it.
    void PlaySelectMoveAnim();
    void PlaySelectAnim();
    void PlayLightAnim();

private:
    struct Pose {
        float plainScale;
        float selectedScale;
        /// The selected look's alpha; the plain one has the rest.
        float selection;
    };

    void SetPose(Pose pose);
    void AppendPose(const Tween& sequence, Pose pose, float seconds) const;
    void Rest(bool isSelected);

    Ref<Image> _bg;
    Ref<CanvasGroup> _bgCg;
    Ref<Text> _bgNum;
    Ref<Image> _selectBg;
    Ref<CanvasGroup> _selectedBgCg;
    Ref<Text> _selectedBgNum;
    Ref<Image> _lightAnimImg;

    NV_COMPONENT(TokenLeaderboardTokenScaleItem, Component, _bg, _bgCg, _bgNum, _selectBg, _selectedBgCg,
                 _selectedBgNum, _lightAnimImg)
};

}  // namespace nuvora
