/*
 * Turns indented text into a tree of `Outline` lines by recursive descent over one cursor.
 * `Document` asks `Block` for the lines at one indentation; `Block` calls `Line` for each and
 * itself for deeper ones, and `Line` reads field values through `Tuple`, `Value` and `Items`.
 * `_indent` describes the line about to be read, so `NextLine` has to run before the first `Block`
 * and at the end of each `Line`. The first mistake throws `ContentError`, and no partial tree
 * comes back.
 */
#include "base/outline.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/strings.h"

namespace nuvora {
namespace {

// Bounds the recursion, so that runaway nesting ends in a `ContentError` and not in an exhausted
// stack. Lines and values are counted apart, since `Line` starts each value at depth 0.
constexpr int kMaxDepth = 64;

// Integers are tried before reals, so 3 stays an integer and 3.0 becomes a double, as does
// 9223372036854775808, which no longer fits 64 bits. Quoted text does not come through here, so
// "5" stays text.
Json BareValue(const std::string& word) {
    if (word == "true" || word == "false") return word == "true";
    if (word == "none") return nullptr;
    if (const auto integer = ParseInt64(word)) return *integer;
    if (const auto real = ParseDouble(word)) return *real;
    return word;
}

class Parser final {
public:
    Parser(std::string_view text, std::string_view file) : _text(text), _file(file) {}

    std::vector<Outline> Document() {
        NextLine();
        std::vector<Outline> lines = Block(0);
        // Indentations of 0, 4 and 2 end here: the inner block stops at 2, the outer one expects
        // 0, and the line is left over.
        if (_indent >= 0) Fail("this line's indentation matches no line above it");
        return lines;
    }

private:
    /// The run of lines at the present indentation, each with the deeper lines below it.
    std::vector<Outline> Block(int depth) {
        Descend(depth);
        std::vector<Outline> lines;
        for (const int indent = _indent; _indent >= 0 && _indent == indent;) {
            lines.push_back(Line());
            if (_indent > indent) lines.back().children = Block(depth + 1);
        }
        return lines;
    }

    Outline Line() {
        Outline line{.fields = std::make_shared<Json>(Json::object()), .file = std::string(_file), .line = _line};
        for (SkipBlanks(false); !AtEnd() && Peek() != '\n'; SkipBlanks(false)) {
            std::string word = Peek() == '"' ? Quoted() : Bare("=");
            if (Take('=')) {
                (*line.fields)[word] = Tuple(0);
            } else {
                line.words.push_back(std::move(word));
            }
        }
        NextLine();
        return line;
    }

    /// One value, or several joined by commas without blanks.
    Json Tuple(int depth) {
        Json first = Value(depth);
        if (!TakeJoiningComma()) return first;
        Json tuple = Json::array();
        tuple.push_back(std::move(first));
        do tuple.push_back(Value(depth));
        while (TakeJoiningComma());
        return tuple;
    }

    Json Value(int depth) {
        Descend(depth);
        if (Peek() == '"') return Quoted();
        if (Take('[')) return Items(Json::array(), ']', depth + 1);
        if (Take('{')) return Items(Json::object(), '}', depth + 1);
        return BareValue(Bare(",]}"));
    }

    // Blanks and loose commas both separate items. A comma with no blank after it joins a tuple
    // first, so [1, 2] holds two numbers while [1,2] holds one item, the pair.
    Json Items(Json items, char closer, int depth) {
        for (SkipBlanks(true); !Take(closer); SkipBlanks(true)) {
            if (AtEnd()) Fail(fmt::format("'{}' is missing", closer));
            if (Take(',')) continue;
            if (items.is_array()) {
                items.push_back(Tuple(depth));
                continue;
            }
            const std::string key = Peek() == '"' ? Quoted() : Bare("=}");
            if (!Take('=')) Fail(fmt::format("'=' is missing after '{}'", key));
            items[key] = Tuple(depth);
        }
        return items;
    }

    std::string Quoted() {
        std::string text;
        for (++_at; !Take('"'); text += _text[_at++]) {
            if (AtEnd() || Peek() == '\n') Fail("the closing quote is missing");
            // Stepping over the backslash leaves the escaped character to the loop's own step,
            // which appends it before `Take` could mistake it for the closing quote.
            if (Peek() == '\\' && (Peek(1) == '"' || Peek(1) == '\\')) ++_at;
        }
        return text;
    }

    std::string Bare(std::string_view stops) {
        const size_t start = _at;
        while (!AtEnd() && !IsSpace(Peek()) && stops.find(Peek()) == stops.npos) ++_at;
        if (_at == start) Fail("a word or value is missing");
        return std::string(_text.substr(start, _at - start));
    }

    /// Moves to the first character of the next line that says something; the indentation is -1 at the end.
    void NextLine() {
        SkipBlanks(true);
        _indent = AtEnd() ? -1 : static_cast<int>(_at - _lineStart);
    }

    void SkipBlanks(bool acrossLines) {
        while (!AtEnd()) {
            if (Peek() == '#' && IsSpace(Peek(1))) {
                _at = std::min(_text.find('\n', _at), _text.size());
            } else if (Peek() == '\\' && Peek(1) == '\n') {
                _at += 2, ++_line;
            } else if (Peek() == '\n' && acrossLines) {
                _lineStart = ++_at, ++_line;
            } else if (IsSpace(Peek()) && Peek() != '\n') {
                ++_at;
            } else {
                return;
            }
        }
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    bool AtEnd() const { return _at >= _text.size(); }
    // Reads as a newline beyond the end, so the end of the text closes a word or line just as a
    // real newline does.
    char Peek(size_t ahead = 0) const { return _at + ahead < _text.size() ? _text[_at + ahead] : '\n'; }
    bool Take(char c) { return Peek() == c && ++_at; }
    // `Take` comes last, so the comma is consumed only when neither a blank nor ']' follows it; in
    // [1,] it is left to `Items`, which skips it.
    bool TakeJoiningComma() { return !IsSpace(Peek(1)) && Peek(1) != ']' && Take(','); }
    void Descend(int depth) const {
        if (depth > kMaxDepth) Fail("nested too deeply");
    }
    [[noreturn]] void Fail(std::string_view message) const { throw ContentError(_file, _line, message); }

    std::string_view _text;
    std::string_view _file;
    size_t _at = 0;
    size_t _lineStart = 0;
    int _line = 1;
    int _indent = 0;
};

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

std::vector<Outline> Outline::Parse(std::string_view text, std::string_view file) {
    return Parser(text, file).Document();
}

const std::string& Outline::Word(size_t index) const {
    // Outlives the call, so that a missing word can be returned by reference too.
    static const std::string kNone;
    return index < words.size() ? words[index] : kNone;
}

void Outline::Fail(std::string_view message) const { throw ContentError(file, line, message); }

}  // namespace nuvora
