/// The open list of a dropdown. Its node covers the canvas, so that a tap beside the list closes it.
#pragma once

#include "base/event.h"
#include "engine/assets/asset.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora {

class Dropdown;
class ScrollView;
class Template;

class DropdownList final : public Component, public ClickHandler {
public:
    /// With the option that was chosen, or else the old value.
    Event<int> Closed;

    void Open(const Dropdown& dropdown);
    void OnClick(const PointerEvent&) override { Closed.Raise(_value); }

private:
    /// Below the box if it fits there, else above.
    void PlaceBeside(const Node& box);

    /// Its content lays the rows out and fits itself to them.
    Ref<ScrollView> _panel;
    /// Its root has a `Button` and a `DropdownItem`.
    Asset<Template> _item;
    float _maxHeight = 400;
    int _value = 0;

    NV_COMPONENT(DropdownList, Component, _panel, _item, _maxHeight)
};

}  // namespace nuvora
