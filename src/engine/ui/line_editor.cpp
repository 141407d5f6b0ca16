/*
 * Edits a line of text held as code points, so that a position counts characters rather than UTF-8
 * bytes. The stretch between the caret and the anchor is the mark, which is empty when they
 * coincide. Typing, pasting and deleting all go through `DeleteTowards`, which removes the mark if
 * there is one.
 */
#include "engine/ui/line_editor.h"

#include "base/strings.h"
#include "platform/input_event.h"
#include "platform/window.h"

namespace nuvora {

std::string LineEditor::Value() const { return EncodeUtf8(_text); }

void LineEditor::SetValue(std::string_view text) {
    _text = DecodeUtf8(text);
    // The new text may be shorter, so the caret is clamped again and the mark dropped.
    MoveCaret(_caret, false);
}

void LineEditor::MoveCaret(size_t position, bool marking) {
    _caret = std::min(position, _text.size());
    if (!marking) _anchor = _caret;
}

void LineEditor::MarkAll() {
    _anchor = 0;
    _caret = _text.size();
}

void LineEditor::Insert(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    // Drops control characters, so a pasted line break cannot enter the line.
    std::erase_if(typed, [](char32_t c) { return c < U' ' || c == U'\x7f'; });
    // Leaves before the mark is deleted, so that pasting nothing loses nothing.
    if (typed.empty()) return;
    DeleteTowards(_caret);
    // Counted after the mark is gone: with a limit of 5 and 3 characters left, 2 more fit. The
    // inner `min` keeps the unsigned difference from wrapping if the text is already too long. A
    // limit of 0 means none.
    if (_limit > 0) typed = typed.substr(0, _limit - std::min(_limit, _text.size()));
    _text.insert(_caret, typed);
    MoveCaret(_caret + typed.size(), false);
}

void LineEditor::Press(const KeyInput& input) {
    if (input.control) return PressShortcut(input);
    // Without shift, an arrow key goes to that end of the mark instead of one step from the caret.
    const bool leavesMark = _caret != _anchor && !input.shift;
    // The position is unsigned, so stepping back from 0 would wrap.
    const size_t before = _caret > 0 ? _caret - 1 : 0;
    switch (input.key) {
        case Key::Left:
            return MoveCaret(leavesMark ? MarkStart() : before, input.shift);
        case Key::Right:
            return MoveCaret(leavesMark ? MarkEnd() : _caret + 1, input.shift);
        case Key::Home:
            return MoveCaret(0, input.shift);
        case Key::End:
            return MoveCaret(_text.size(), input.shift);
        case Key::Backspace:
            return DeleteTowards(before);
        case Key::Delete:
            return DeleteTowards(_caret + 1);
        default:
            return;
    }
}

void LineEditor::PressShortcut(const KeyInput& input) {
    if (input.key == Key::A) return MarkAll();
    if (input.key == Key::V) return Insert(Window::Clipboard());
    if ((input.key != Key::C && input.key != Key::X) || _caret == _anchor) return;
    Window::SetClipboard(EncodeUtf8(_text.substr(MarkStart(), MarkEnd() - MarkStart())));
    if (input.key == Key::X) DeleteTowards(_caret);
}

void LineEditor::DeleteTowards(size_t position) {
    // Without a mark, one is stretched to the position first, so both cases share the same
    // erasure. With a mark the position is ignored.
    if (_caret == _anchor) MoveCaret(position, true);
    _text.erase(MarkStart(), MarkEnd() - MarkStart());
    MoveCaret(MarkStart(), false);
}

}  // namespace nuvora
