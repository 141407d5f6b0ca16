/// A label, in a canvas or in the world. It wraps and shrinks to fit its node's rectangle; a side without length sets
/// no limit. Sizes are in the node's units, so a label on the board has a node of scale 0.01. Measuring needs no
/// window.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/render/graphic.h"
#include "engine/text/text_format.h"

namespace nuvora {

class TextLayout;
struct TextStyle;

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    /// With its markup; see rich_text.h.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// What a reader sees: no tags and no inline pictures.
    std::string PlainText() const;
    /// After `SetText` has changed it.
    Event<> onTextChanged;

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    FontFamily GetFont() const { return _font; }
    void SetFont(FontFamily font) { _font = font; }
    /// Null is plain type.
    const Asset<TextStyle>& Style() const { return _style; }
    void SetStyle(Asset<TextStyle> style) { _style = std::move(style); }
    /// Replaces the style's, unless it is transparent.
    void SetOutlineColor(Color color) { _outlineColor = color; }
    TextAlign Align() const { return _align; }
    void SetAlign(TextAlign align) { _align = align; }
    void SetWrap(bool on) { _wrap = on; }
    void SetShrink(bool on) { _shrink = on; }
    /// Switch it off for what a player typed.
    void SetRichText(bool on) { _richText = on; }
    /// In hundredths of the font size, added to the usual distance.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    /// Starts making the letter shapes of characters that it may come to show, such as the digits of a count, so that
    /// the frame that first shows one does not make it.
    void Foresee(std::string_view characters) const;

    /// Whether its font or a fall-back can draw the character.
    bool HasCharacter(char32_t character) const;

    /// Unwrapped, at the full font size.
    float PreferredWidth() const override;
    /// Wrapped to the node's width, at the full font size.
    float PreferredHeight() const override;
    /// Where the lines stand in the node's space.
    Rect TextBounds() const;
    /// The caret before a character, without width, in the node's space. Indices count code points, markup aside.
    Rect CaretRect(int index) const;
    int CaretIndexAt(Vec2 localPoint) const;
    const TextLayout& Layout() const;

    void Draw(Painter& painter) const override;

private:
    /// Shaping and layout, each redone only when what it depends on has changed.
    struct Cache;
    struct Shaping;

    Shaping& Shaped() const;
    TextFormat Format() const;
    const TextStyle& StyleOrPlain() const;

    std::string _text;
    float _fontSize = 48;
    FontFamily _font = FontFamily::Display;
    Asset<TextStyle> _style;
    Color _outlineColor = Color::Clear();
    TextAlign _align = TextAlign::Center;
    bool _wrap = true;
    bool _shrink = true;
    /// Zero stands for a fixed share of the font size.
    float _minFontSize = 0;
    float _lineSpacing = 0;
    float _letterSpacing = 0;
    bool _richText = true;
    std::unique_ptr<Cache> _cache;

    NV_COMPONENT(Text, Graphic, _text, _fontSize, _font, _style, _outlineColor, _align, _wrap, _shrink, _minFontSize,
                 _lineSpacing, _letterSpacing, _richText)
};

}  // namespace nuvora
