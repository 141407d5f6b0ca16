/*
 * Connects a LineEditor, which holds the text, caret and marked range, to a label, two bars and
 * the selection. Taking the selection starts editing and losing it ends it; in between, keys,
 * typed text and pointer moves go through Edit, which changes the editor, refreshes the label and
 * raises ValueChanged only if the text differs. The late update then slides the label and places
 * the bars, both from the label's layout.
 */
#include "engine/ui/text_input.h"

#include "engine/input/selection.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "platform/time.h"
#include "platform/window.h"

namespace nuvora {
namespace {

constexpr double kBlinkPeriod = 1;
/// As a share of the caret's height.
constexpr float kCaretWidth = 0.07f;

}  // namespace

NV_REGISTER(TextInput)

void TextInput::SetValue(std::string_view text) {
    Edit([&] { _editor.SetValue(text); });
}

void TextInput::SetValueWithoutNotify(std::string_view text) {
    _editor.SetValue(text);
    ShowText();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    // Comes first because it works only while focused. The tap that selects the field thus leaves
    // the whole text marked, and a later tap sets the caret.
    PlaceCaret(event.world, false);
    Selectable::OnPointerDown(event);
}

void TextInput::OnSelect() {
    if (!AcceptsInput()) return;
    _textAtFocus = Value();
    _editor.MarkAll();
    SetFocused(true);
}

void TextInput::OnDeselect() {
    if (!_focused) return;
    SetFocused(false);
    EditEnded.Raise(Value());
}

void TextInput::OnKeyDown(const KeyInput& input) {
    if (!_focused) return;
    if (input.key == Key::Escape) SetValue(_textAtFocus);
    if (input.key == Key::Escape || input.key == Key::Enter || input.key == Key::Tab) return Selection::Set(nullptr);
    Edit([&] { _editor.Press(input); });
}

void TextInput::OnTextTyped(std::string_view text) {
    if (_focused) Edit([&] { _editor.Insert(text); });
}

void TextInput::OnWake() {
    _editor.SetLimit(std::max(0, _characterLimit));
    _label->SetRichText(false);
    _label->SetWrap(false);
    _label->SetShrink(false);
    _markBar = MakeBar("Mark", _markColor);
    _caretBar = MakeBar("Caret", _label->GetColor());
    if (_focusLook) _focusLook->SetActive(false);
    ShowText();
}

void TextInput::OnLateUpdate() {
    FollowCaret();
    _markBar->SetActive(_focused && _editor.MarkStart() != _editor.MarkEnd());
    // Edits and caret moves restart the blink, so the caret is visible for the first half of a
    // period after each.
    _caretBar->SetActive(_focused && std::fmod(Time::Real() - _blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
    if (!_focused) return;
    PlaceBar(*_markBar, _editor.MarkStart(), _editor.MarkEnd(), 0);
    PlaceBar(*_caretBar, _editor.Caret(), _editor.Caret(), kCaretWidth);
}

void TextInput::OnDisable() {
    if (Selection::Current() != &GetNode()) return;
    Selection::Set(nullptr);
    // Ends the edit in any case; if it has already ended, the check of _focused keeps EditEnded
    // from being raised twice.
    OnDeselect();
}

void TextInput::Edit(const Action& change) {
    const std::string before = Value();
    change();
    ShowText();
    if (Value() != before) ValueChanged.Raise(Value());
}

void TextInput::PlaceCaret(Vec2 world, bool marking) {
    if (_focused) Edit([&] { _editor.MoveCaret(_label->Layout().CaretAt(_label->GetNode().ToLocal(world)), marking); });
}

void TextInput::SetFocused(bool focused) {
    _focused = focused;
    _blinkStart = Time::Real();
    if (_focusLook) _focusLook->SetActive(focused);
    Window::SetTextInput(focused);
}

void TextInput::ShowText() {
    _label->SetText(Value());
    if (_placeholder) _placeholder->SetActive(Value().empty());
    _blinkStart = Time::Real();
}

void TextInput::FollowCaret() {
    Node& node = _label->GetNode();
    float slide = 0;
    if (_focused && _label->Layout().Bounds().Width() > node.Size().x) {
        const float caret = _label->Layout().Caret(_editor.Caret()).min.x;
        // In a field from 0 to 200 with the caret at 350, the slide must lie between -350 and
        // -150, so 0 becomes -150. A slide already in range stays, so the text does not shift with
        // each caret move.
        slide = std::clamp(_slide, node.LocalRect().min.x - caret, node.LocalRect().max.x - caret);
    }
    node.SetPosition(node.Position() + Vec2(slide - _slide, 0));
    _slide = slide;
}

Ref<Node> TextInput::MakeBar(std::string name, Color color) const {
    const Ref<Node> bar = Node::Create(std::move(name), &_label->GetNode());
    bar->SetActive(false);
    const Ref<Image> image = bar->Add<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return bar;
}

void TextInput::PlaceBar(Node& bar, size_t from, size_t to, float extraWidth) const {
    const Rect span{_label->Layout().Caret(from).min, _label->Layout().Caret(to).max};
    // At a height of 40, the caret bar gains 2.8 in width.
    bar.SetSize(span.Size() + Vec2(span.Height() * extraWidth, 0));
    bar.SetLocalPosition(span.Center());
}

}  // namespace nuvora
