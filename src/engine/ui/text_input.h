/// A one-line text field. It is edited while it is selected; Enter, Tab or a tap elsewhere ends that, and Escape also
/// brings the old text back.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"

namespace nuvora {

class Text;

class TextInput final : public Selectable, public DragHandler, public KeyHandler {
public:
    /// After every edit, and for a `SetValue` that changes the text.
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    std::string Value() const { return _editor.Value(); }
    void SetValue(std::string_view text);
    void SetValueWithoutNotify(std::string_view text);
    const Ref<Text>& Label() const { return _label; }

    /// Takes the keyboard, with the whole text marked.
    void Focus() { Select(); }
    bool IsFocused() const { return _focused; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { PlaceCaret(event.pressWorld, false); }
    void OnDrag(const PointerEvent& event) override { PlaceCaret(event.world, true); }
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyDown(const KeyInput& input) override;
    void OnTextTyped(std::string_view text) override;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// Applies a change to the editor, shows it and reports it.
    void Edit(const Action& change);
    void PlaceCaret(Vec2 world, bool marking);
    void SetFocused(bool focused);
    void ShowText();
    /// Slides a long text so that the caret stays in the field.
    void FollowCaret();
    Ref<Node> MakeBar(std::string name, Color color) const;
    void PlaceBar(Node& bar, size_t from, size_t to, float extraWidth) const;

    /// It fills the room for the text, in a parent that clips it.
    Ref<Text> _label;
    /// Shown while the text is empty, and while the field is edited.
    OptionalRef<Node> _placeholder;
    OptionalRef<Node> _focusLook;
    int _characterLimit = 0;
    Color _markColor = Color::Rgb(0x4D9DFF, 0.4f);

    LineEditor _editor;
    std::string _textAtFocus;
    Ref<Node> _caretBar;
    Ref<Node> _markBar;
    float _slide = 0;
    double _blinkStart = 0;
    bool _focused = false;

    NV_COMPONENT(TextInput, Selectable, _label, _placeholder, _focusLook, _characterLimit, _markColor)
};

}  // namespace nuvora
