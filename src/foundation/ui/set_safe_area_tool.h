/// Moves its node once, and shrinks it if asked, so that it clears a notch or a gesture bar.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

enum class TypeOfSafeArea { Top, Bottom };
NV_ENUM(TypeOfSafeArea, Top, Bottom)

class SetSafeAreaTool final : public Component {
public:
    /// Happens on the first frame, unless it is called earlier. Waits for a later call while there is no canvas.
    void ApplySafeArea();

    static bool VerticalSafeAreaIsPresent();
    /// The insets in the units of a canvas of that height.
    static float GetTopSafeAreaHeight(float canvasHeight);
    static float GetBottomSafeAreaHeight(float canvasHeight);

private:
    void OnFirstFrame() override { ApplySafeArea(); }
    void Clear(float canvasHeight);

    TypeOfSafeArea _curType = TypeOfSafeArea::Top;
    bool _changeSize = false;
    bool _layoutApplied = false;

    NV_COMPONENT(SetSafeAreaTool, Component, _curType, _changeSize)
};

}  // namespace nuvora
