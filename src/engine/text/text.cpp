/*
 * Joins a label's settings to shaping, layout and painting. Setters only store values; the caches
 * compare their inputs when something is read, so nothing has to be marked as changed. Shaping is
 * the outer cache and holds the layout and the measured sizes, which therefore start afresh with
 * each new shaping. Drawing and caret queries share the same layout.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "base/strings.h"
#include "engine/render/painter.h"
#include "engine/scene/register.h"
#include "engine/text/glyph_picture.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painting.h"
#include "engine/text/text_style.h"

namespace nuvora {
namespace {

constexpr float kSmallestShare = 0.4f;
constexpr float kSmallestFontSize = 1e-3f;

std::vector<StyledCharacter> Parse(std::string_view text, bool rich) {
    return rich ? ParseRichText(text) : ParsePlainText(text);
}

/// Remembers the last result, and what it was made from.
template <class Value, class... Inputs>
class Memo final {
public:
    template <class Make>
    Value& Get(const Inputs&... inputs, Make make) {
        // The inputs are compared by value. The result is replaced in place, so a reference from
        // an earlier call shows the new value after a miss.
        if (!_inputs || *_inputs != std::tie(inputs...)) {
            _value = make();
            _inputs.emplace(inputs...);
        }
        return _value;
    }

private:
    std::optional<std::tuple<Inputs...>> _inputs;
    Value _value{};
};

}  // namespace

struct Text::Shaping {
    ShapedText text;
    Memo<TextLayout, TextFormat, Rect> layout;
    Memo<Vec2, TextFormat> unwrappedSize;
    Memo<Vec2, TextFormat, float> wrappedSize;
};

// Font size and rectangle are not among the inputs, because shaped text is in ems; changing them
// redoes the layout but not the shaping.
struct Text::Cache {
    Memo<Shaping, std::string, FontFamily, float, bool> shaping;
};

NV_REGISTER(Text)

Text::Text() : _cache(std::make_unique<Cache>()) { SetRaycastTarget(false); }

// Stands here because `Cache` must be a complete type where its `unique_ptr` is destroyed.
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    onTextChanged.Raise();
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : Parse(_text, _richText)) {
        if (character.sprite < 0) codes += character.code;
    }
    return EncodeUtf8(codes);
}

bool Text::HasCharacter(char32_t character) const { return Font::Get(_font).HasCharacter(character); }

float Text::PreferredWidth() const {
    Shaping& shaping = Shaped();
    // A width of 0 sets no limit, so only written line breaks end a line.
    return shaping.unwrappedSize.Get(Format(), [&] { return TextLayout::Measure(shaping.text, Format(), 0); }).x;
}

float Text::PreferredHeight() const {
    Shaping& shaping = Shaped();
    const float width = GetNode().Size().x;
    return shaping.wrappedSize.Get(Format(), width, [&] { return TextLayout::Measure(shaping.text, Format(), width); })
        .y;
}

Rect Text::TextBounds() const { return Layout().Bounds(); }

// A negative index would turn into a huge unsigned one and put the caret at the end.
Rect Text::CaretRect(int index) const { return Layout().Caret(std::max(index, 0)); }

int Text::CaretIndexAt(Vec2 localPoint) const { return int(Layout().CaretAt(localPoint)); }

const TextLayout& Text::Layout() const {
    Shaping& shaping = Shaped();
    const Rect area = GetNode().LocalRect();
    return shaping.layout.Get(Format(), area, [&] { return TextLayout(shaping.text, Format(), area); });
}

void Text::Draw(Painter& painter) const {
    if (_text.empty() || Alpha() <= 0) return;
    // A copy, so that the label's own outline colour does not reach other users of the style.
    TextStyle style = StyleOrPlain();
    if (_outlineColor.a > 0) style.outlineColor = _outlineColor;
    PaintText(painter, Layout(), style, GetColor() * Tint(), CurrentMaterial());
}

void Text::Foresee(std::string_view characters) const {
    // Read as plain text, so brackets are characters here too. Only glyph ids and faces are used,
    // hence no letter spacing.
    const ShapedText shaped(ParsePlainText(characters), Font::Get(_font), 0);
    // Glyphs of one face are made together; fall-backs are seldom needed.
    std::vector<std::pair<const FontFace*, std::vector<std::uint32_t>>> faces;
    for (const ShapedGlyph& glyph : shaped.Glyphs()) {
        if (!glyph.face) continue;
        auto face = std::ranges::find(faces, glyph.face, [](const auto& entry) { return entry.first; });
        if (face == faces.end()) face = faces.insert(faces.end(), {glyph.face, {}});
        face->second.push_back(glyph.glyph.id);
    }
    for (const auto& [face, glyphs] : faces) GlyphPicture::Foresee(*face, glyphs);
}

Text::Shaping& Text::Shaped() const {
    // Both spacings are in hundredths of an em: 3 and 2 give 0.05.
    const float spacing = (_letterSpacing + StyleOrPlain().letterSpacing) / 100;
    return _cache->shaping.Get(_text, _font, spacing, _richText,
                               [&] { return Shaping{ShapedText(Parse(_text, _richText), Font::Get(_font), spacing)}; });
}

TextFormat Text::Format() const {
    // The lower bound keeps the layout from dividing by a size of zero.
    const float size = std::max(_fontSize, kSmallestFontSize);
    // At size 48 with no minimum set, the text may shrink to 19.2. With shrinking off both sizes
    // are equal, which ends the search for a size at once.
    const float smallest = _minFontSize > 0 ? _minFontSize : size * kSmallestShare;
    return {size, _shrink ? smallest : size, _lineSpacing, _align, _wrap};
}

const TextStyle& Text::StyleOrPlain() const {
    static constexpr TextStyle kPlain;
    return _style ? *_style : kPlain;
}

}  // namespace nuvora
