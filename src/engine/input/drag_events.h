/// Raises events for the drags on its node, for code that lives elsewhere.
#pragma once

#include "base/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora {

class DragEvents final : public Component, public DragHandler {
public:
    Event<const PointerEvent&> Began;
    Event<const PointerEvent&> Ended;

    void OnBeginDrag(const PointerEvent& event) override { Began.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { Ended.Raise(event); }

    NV_COMPONENT(DragEvents, Component)
};

}  // namespace nuvora
