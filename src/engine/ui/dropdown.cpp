/*
 * Keeps the index of the chosen option, shows that option in the caption and opens a list to
 * choose another from. The list answers through `Closed`, which destroys it and then goes through
 * `SetValue`. An answer equal to the present value therefore closes the list without raising
 * `ValueChanged`.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/dropdown_list.h"

namespace nuvora {

NV_REGISTER(DropdownItem)
NV_REGISTER(Dropdown)

void DropdownItem::Show(const DropdownOption& option, bool chosen) {
    if (_label) _label->SetText(option.text);
    if (_chosenLook) _chosenLook->SetActive(chosen);
    if (!_picture) return;
    _picture->SetSprite(option.picture);
    _picture->SetEnabled(option.picture != nullptr);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and the value at 2, setting 9 leaves 2 and
    // raises nothing.
    if (_value != before) ValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // Without options the upper bound is -1, and the outer `max` brings the value back to 0.
    _value = std::max(0, std::min(value, OptionCount() - 1));
    ShowCaption();
}

void Dropdown::AddOption(DropdownOption option) {
    _options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // The options have to be empty by now, so that the caption is redrawn blank.
    SetValueWithoutNotify(0);
    Close();
}

void Dropdown::OnClick(const PointerEvent&) {
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    if (!AcceptsInput() || _openList || _options.empty() || !canvas) return;
    // At the end of the canvas it is drawn over the dropdown's neighbours, and outside their masks.
    const Ref<DropdownList> list = Instantiate<DropdownList>(_list, &canvas->GetNode());
    if (!list) return;
    _openList = &list->GetNode();
    list->Closed.Add(this, [this](int choice) {
        Close();
        SetValue(choice);
    });
    list->Open(*this);
}

void Dropdown::Close() { Destroy(_openList); }

void Dropdown::ShowCaption() { _caption->Show(_options.empty() ? DropdownOption{} : _options[_value], false); }

}  // namespace nuvora
