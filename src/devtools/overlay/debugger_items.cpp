/*
 * Connects the widgets of each row to the callback that its owner passes in. Init sets the texts
 * and choices first and adds the handler last; the handler reads the widgets when it fires, so it
 * sends what is chosen or typed at that moment. Items know nothing of what their callbacks do.
 */
#include "devtools/overlay/debugger_items.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace nuvora::DebuggerUtil {
namespace {

// Old options go first, so that chosen counts from the start of the new ones. Setting the value
// without notifying keeps the filling from looking like a user's choice.
void Offer(Dropdown& dropdown, const Texts& texts, int chosen = 0) {
    dropdown.ClearOptions();
    for (const std::string& text : texts) dropdown.AddOption({text});
    dropdown.SetValueWithoutNotify(chosen);
}

// Needs at least one option, since at() throws on an empty list.
const std::string& Chosen(const Dropdown& dropdown) { return dropdown.Options().at(dropdown.Value()).text; }

}  // namespace

NV_REGISTER(DebuggerShowItem)
NV_REGISTER(DebuggerCustomItem)
NV_REGISTER(DebuggerSwitchItem)
NV_REGISTER(DebuggerOptionalItem)
NV_REGISTER(DebugListOptionalItem)

void DebuggerShowItem::Init(std::string showName, std::string desc) {
    _name->SetText(std::move(showName));
    _desc->SetText(std::move(desc));
}

void DebuggerCustomItem::Init(std::string des, Action click) {
    ShowParts(std::move(des), false, false);
    _btn->Clicked.Add(this, std::move(click));
}

void DebuggerCustomItem::Init(std::string des, TextAction click) {
    ShowParts(std::move(des), true, false);
    SendInputTo(std::move(click));
}

void DebuggerCustomItem::Init(std::string des, const Texts& enumNames, TextAction click) {
    ShowParts(std::move(des), true, true);
    Offer(*_dropdown, enumNames);
    // Starting text that is sent like any other if the button is pressed without typing.
    // AddActivityScore then finds "Level" where it expects a number and does nothing.
    _inputField->SetValue("Level_Count");
    SendInputTo([this, click](const std::string& text) { click(Chosen(*_dropdown) + "_" + text); });
}

void DebuggerCustomItem::ShowParts(std::string des, bool hasInput, bool hasDropdown) {
    _desTxt->SetText(std::move(des));
    _inputField->GetNode().SetActive(hasInput);
    _dropdown->GetNode().SetActive(hasDropdown);
}

void DebuggerCustomItem::SendInputTo(TextAction click) {
    // Clearing the field after the call means that a second press without new text does nothing.
    _btn->Clicked.Add(this, [this, click] {
        if (_inputField->Value().empty()) return;
        click(_inputField->Value());
        _inputField->SetValue("");
    });
}

void DebuggerSwitchItem::Init(std::string des, bool isOn, std::function<void(bool)> click) {
    _desTxt->SetText(std::move(des));
    // Set before the handler is added, so the starting state is not reported as a change.
    _toggle->SetIsOn(isOn);
    _toggle->ValueChanged.Add(this, std::move(click));
}

void DebuggerOptionalItem::Init(std::string des, const Texts& values, TextAction onClick) {
    // Positions index the captured copy, which has the same order as the dropdown's options.
    Init(std::move(des), values, 0, [values, onClick](int position) { onClick(values[position]); });
}

void DebuggerOptionalItem::Init(std::string des, const Texts& enumNames, int defaultValue,
                                std::function<void(int)> click) {
    _desTxt->SetText(std::move(des));
    // Without options there is nothing to send, so the button gets no handler and no position can
    // index an empty list.
    if (enumNames.empty()) return;
    Offer(*_dropdown, enumNames, defaultValue);
    _btn->Clicked.Add(this, [this, click] { click(_dropdown->Value()); });
}

void DebugListOptionalItem::AddDropdown(const Texts& names, std::string_view preset) {
    _listDrop.push_back(Instantiate<Dropdown>(_optionObj, _optionsContainer));
    Offer(*_listDrop.back(), names, static_cast<int>(std::ranges::find(names, preset) - names.begin()));
}

void DebugListOptionalItem::Bind(std::string des, std::function<void(const Texts&)> click) {
    _desTxt->SetText(std::move(des));
    _btn->Clicked.Add(this, [this, click] {
        // Collected anew at each press, in the order in which the dropdowns were added.
        Texts names;
        for (const Ref<Dropdown>& dropdown : _listDrop) names.push_back(Chosen(*dropdown));
        click(names);
    });
}

}  // namespace nuvora::DebuggerUtil
