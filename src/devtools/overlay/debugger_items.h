/// The few kinds of row that the cheat panel is made of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {
class Button;
class Dropdown;
class Template;
class Text;
class TextInput;
class Toggle;
}  // namespace nuvora

namespace nuvora::DebuggerUtil {

using Texts = std::vector<std::string>;
using TextAction = std::function<void(const std::string&)>;

/// What a dropdown offers for an enumeration.
template <NamedEnum E>
Texts NamesOf() {
    Texts names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto entry) { names.push_back(entry.name); });
    return names;
}

/// A label and a value to read.
class DebuggerShowItem final : public Component {
public:
    void Init(std::string showName, std::string desc);

private:
    Ref<Text> _name;
    Ref<Text> _desc;

    NV_COMPONENT(DebuggerShowItem, Component, _name, _desc)
};

/// A button: alone, with a text to type, or with a choice and a text.
class DebuggerCustomItem final : public Component {
public:
    void Init(std::string des, Action click);
    /// An empty text is not sent.
    void Init(std::string des, TextAction click);
    /// Sends the chosen name, "_" and the text.
    void Init(std::string des, const Texts& enumNames, TextAction click);

private:
    void ShowParts(std::string des, bool hasInput, bool hasDropdown);
    void SendInputTo(TextAction click);

    Ref<Text> _desTxt;
    Ref<TextInput> _inputField;
    Ref<Button> _btn;
    Ref<Dropdown> _dropdown;

    NV_COMPONENT(DebuggerCustomItem, Component, _desTxt, _inputField, _btn, _dropdown)
};

class DebuggerSwitchItem final : public Component {
public:
    /// `click` hears of later changes only.
    void Init(std::string des, bool isOn, std::function<void(bool)> click);

private:
    Ref<Text> _desTxt;
    Ref<Toggle> _toggle;

    NV_COMPONENT(DebuggerSwitchItem, Component, _desTxt, _toggle)
};

/// A choice and a button.
class DebuggerOptionalItem final : public Component {
public:
    /// Sends the chosen text.
    void Init(std::string des, const Texts& values, TextAction onClick);
    /// Sends the chosen position.
    void Init(std::string des, const Texts& enumNames, int defaultValue, std::function<void(int)> click);

private:
    Ref<Text> _desTxt;
    Ref<Button> _btn;
    Ref<Dropdown> _dropdown;

    NV_COMPONENT(DebuggerOptionalItem, Component, _desTxt, _btn, _dropdown)
};

/// A choice for each of several values of an enumeration, and a button that sends the chosen names.
class DebugListOptionalItem final : public Component {
public:
    template <NamedEnum E>
    void Init(std::string des, const std::vector<E>& values, std::function<void(const Texts&)> click) {
        for (const E value : values) AddDropdown(NamesOf<E>(), EnumName(value));
        Bind(std::move(des), std::move(click));
    }

private:
    void AddDropdown(const Texts& names, std::string_view preset);
    void Bind(std::string des, std::function<void(const Texts&)> click);

    Ref<Text> _desTxt;
    Ref<Button> _btn;
    Ref<Node> _optionsContainer;
    Asset<Template> _optionObj;
    std::vector<Ref<Dropdown>> _listDrop;

    NV_COMPONENT(DebugListOptionalItem, Component, _desTxt, _btn, _optionsContainer, _optionObj)
};

}  // namespace nuvora::DebuggerUtil
