/// Shows one of its options, as a text, a picture or both, and opens a list to choose another from.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/assets/asset.h"
#include "engine/ui/selectable.h"

namespace nuvora {

class Image;
class Sprite;
class Template;
class Text;

struct DropdownOption {
    std::string text;
    Asset<Sprite> picture = nullptr;
};

/// Draws one option: the dropdown's caption, or a row of its list.
class DropdownItem final : public Component {
public:
    void Show(const DropdownOption& option, bool chosen);

private:
    OptionalRef<Text> _label;
    OptionalRef<Image> _picture;
    OptionalRef<Node> _chosenLook;

    NV_COMPONENT(DropdownItem, Component, _label, _picture, _chosenLook)
};

class Dropdown final : public Selectable, public ClickHandler {
public:
    /// For a choice and for `SetValue`, when the value changes.
    Event<int> ValueChanged;

    int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    const std::vector<DropdownOption>& Options() const { return _options; }
    int OptionCount() const { return static_cast<int>(_options.size()); }
    void AddOption(DropdownOption option);
    /// The value goes back to 0, unreported.
    void ClearOptions();

    void OnClick(const PointerEvent& event) override;

private:
    void OnWake() override { ShowCaption(); }
    void OnDisable() override { Close(); }
    void Close();
    void ShowCaption();

    Ref<DropdownItem> _caption;
    /// Its root has a `DropdownList`.
    Asset<Template> _list;
    std::vector<DropdownOption> _options;
    int _value = 0;
    Ref<Node> _openList;

    NV_COMPONENT(Dropdown, Selectable, _caption, _list)
};

}  // namespace nuvora
