/*
 * Turns label markup into a flat list of styled characters. The text is decoded to code points and
 * eaten from the front, where each step takes a line break, a whole tag or one plain character.
 * Tags change a colour stack and a bold flag, and both are copied into the characters added after
 * them.
 */
#include "engine/text/rich_text.h"

#include "base/strings.h"

namespace nuvora {
namespace {

// Counts both brackets, and keeps a stray opening bracket from being searched to the end of a long
// text.
constexpr std::size_t kLongestTag = 32;

class Parser final {
public:
    std::vector<StyledCharacter> Parse(std::u32string_view rest) && {
        while (!rest.empty()) rest.remove_prefix(Consume(rest));
        return std::move(_characters);
    }

private:
    /// Returns how many characters it took.
    std::size_t Consume(std::u32string_view rest) {
        if (rest.starts_with(U"\\n")) {
            Add(U'\n');
            return 2;
        }
        const std::size_t close = rest[0] == U'<' ? rest.substr(0, kLongestTag).find(U'>') : rest.npos;
        // For the bold tag `close` is 2, so the name is one character long and 3 are taken. A
        // refused tag costs only its opening bracket, and reading goes on right behind it.
        if (close != rest.npos && ApplyTag(ToLower(EncodeUtf8(rest.substr(1, close - 1))))) return close + 1;
        Add(rest[0]);
        return 1;
    }

    bool ApplyTag(std::string_view tag) {
        if (const auto color = Color::Parse(ValueOf(tag, "color="))) {
            _colors.push_back(*color);
        } else if (tag == "/color") {
            // A closing tag with nothing to close is still taken, not shown.
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            _bold = tag == "b";
        } else if (const int sprite = ParseInt(ValueOf(tag, "sprite=")).value_or(-1); sprite >= 0) {
            Add(StyledCharacter::kSpriteCode, sprite);
        } else {
            return false;
        }
        return true;
    }

    static std::string ValueOf(std::string_view tag, std::string_view prefix) {
        return tag.starts_with(prefix) ? ReplaceAll(tag.substr(prefix.size()), "\"", "") : "";
    }

    void Add(char32_t code, int sprite = -1) {
        _characters.push_back({code, _colors.empty() ? std::nullopt : std::optional(_colors.back()), _bold, sprite});
    }

    std::vector<StyledCharacter> _characters;
    std::vector<Color> _colors;
    bool _bold = false;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup) { return Parser().Parse(DecodeUtf8(markup)); }

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (char32_t code : DecodeUtf8(text)) characters.push_back({code});
    return characters;
}

}  // namespace nuvora
