/// Raises an event when a graphic on or below its node is tapped.
#pragma once

#include "base/event.h"
#include "engine/ui/selectable.h"

namespace nuvora {

class Button final : public Selectable, public ClickHandler {
public:
    Event<> Clicked;

    void OnClick(const PointerEvent& event) override;

    NV_COMPONENT(Button, Selectable)
};

}  // namespace nuvora
