/// Closes a bubble when the player taps anywhere else. It holds the selection, which any such tap takes away.
#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora {

class ClickOutSideClose final : public Component, public CrossingHandler, public SelectionHandler {
public:
    Action closeAction;

    void OnPointerEnter(const PointerEvent&) override { SelectSelf(true); }
    void OnPointerExit(const PointerEvent&) override { SelectSelf(false); }
    void OnDeselect() override;

private:
    void OnEnable() override { SelectSelf(false); }
    void SelectSelf(bool mouseIsInside);

    bool _mouseIsInside = false;

    NV_COMPONENT(ClickOutSideClose, Component)
};

}  // namespace nuvora
