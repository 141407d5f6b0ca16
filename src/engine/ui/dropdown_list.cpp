/*
 * Builds one row per option, places the panel beside the dropdown's box and scrolls to suit the
 * chosen row. A row's button reports its index through `Closed`.
 */
#include "engine/ui/dropdown_list.h"

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace nuvora {
namespace {

constexpr float kGap = 4;

}  // namespace

NV_REGISTER(DropdownList)

void DropdownList::Open(const Dropdown& dropdown) {
    _value = dropdown.Value();
    for (int i = 0; i < dropdown.OptionCount(); ++i) {
        const Ref<Node> row = Instantiate(_item, _panel->Content());
        row->SetName("Option" + std::to_string(i));
        row->Get<DropdownItem>()->Show(dropdown.Options()[i], i == _value);
        row->Get<Button>()->Clicked.Add(this, [this, i] { Closed.Raise(i); });
    }
    // Comes after the rows, whose total height decides the panel's, and before the scroll position
    // is set.
    PlaceBeside(dropdown.GetNode());
    // The first option gives 1 and the last 0; the second of five gives 0.75.
    _panel->SetVerticalPosition(1 - InverseLerp(0, dropdown.OptionCount() - 1, _value));
}

void DropdownList::PlaceBeside(const Node& box) {
    Node& panel = _panel->GetNode();
    const Rect anchor = GetNode().WorldTransform().Inverse().Bounds(box.WorldRect());
    panel.SetSize({anchor.Width(), _maxHeight});
    Layout::Rebuild(panel);
    // What the panel adds around its viewport. A panel of 400 with a viewport of 380 has a frame
    // of 20, so rows of 150 need 170.
    const float frame = panel.Size().y - _panel->Viewport()->Size().y;
    const float height = std::min(_maxHeight, _panel->Content()->Size().y + frame);
    const bool fitsBelow = anchor.min.y - kGap - height >= GetNode().LocalRect().min.y;
    panel.SetSize({anchor.Width(), height});
    // The pivot lies on the edge that faces the box.
    panel.SetPivot({0, fitsBelow ? 1 : 0});
    panel.SetLocalPosition({anchor.min.x, fitsBelow ? anchor.min.y - kGap : anchor.max.y + kGap});
}

}  // namespace nuvora
