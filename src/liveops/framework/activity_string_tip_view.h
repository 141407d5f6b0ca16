/// A bubble with a line of text that points at something. It goes after three seconds, or at a touch outside it.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class CanvasGroup;
class Text;

struct ActivityStringTipModel {
    std::string info;
    /// What the bubble points at, in the world.
    Vec2 pos{0};
    /// From this height on, the bubble hangs below the point.
    float verticalDivision = 0;
};

class ActivityStringTipView final : public PopUpBaseView {
public:
    static void Show(std::string info, Vec2 pos, const std::string& from, float verticalDivision = 0);

private:
    void InitView() override;
    void PlayAppearAnim() override;
    void OnUpdate() override;

    void Place();
    void KeepOnScreen();
    void Hide();

    Ref<Node> _containerRtf;
    /// These start hidden.
    Ref<Node> _arrowDown;
    Ref<Node> _arrowUp;
    Ref<Text> _strTmp;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _contentRtf;

    ActivityStringTipModel _model;
    Tween _appearSeq;
    Tween _disappearSeq;

    NV_COMPONENT(ActivityStringTipView, PopUpBaseView, _containerRtf, _arrowDown, _arrowUp, _strTmp, _canvasGroup,
                 _contentRtf)
};

}  // namespace nuvora
