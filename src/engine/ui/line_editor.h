/// One line of text with a caret and a marked range, apart from how it is shown. Positions count code points.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace nuvora {

struct KeyInput;

class LineEditor final {
public:
    std::string Value() const;
    /// The caret stays where it is, as far as the new text reaches.
    void SetValue(std::string_view text);
    /// 0 means no limit. It holds for typing and pasting.
    void SetLimit(size_t characters) { _limit = characters; }

    size_t Caret() const { return _caret; }
    size_t MarkStart() const { return std::min(_caret, _anchor); }
    size_t MarkEnd() const { return std::max(_caret, _anchor); }
    void MoveCaret(size_t position, bool marking);
    void MarkAll();

    /// In place of the marked range. Control characters are dropped.
    void Insert(std::string_view text);
    /// Arrows, Home, End, Backspace, Delete, and Control with A, C, X or V.
    void Press(const KeyInput& input);

private:
    void PressShortcut(const KeyInput& input);
    /// Deletes the marked range, or else what lies between the caret and `position`.
    void DeleteTowards(size_t position);

    std::u32string _text;
    size_t _caret = 0;
    size_t _anchor = 0;
    size_t _limit = 0;
};

}  // namespace nuvora
