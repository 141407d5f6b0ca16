/*
 * Follows text from markup to characters, broken lines, caret places and glyph pictures, mostly
 * through a Text label whose layout is read back. Label makes the text under test and Lines turns
 * its layout into a string that can be compared. Expected sizes are taken from the label's own
 * measurements where possible, so these tests do not depend on the exact widths of a font. The
 * last test builds a distance field straight from outlines, without a label or the engine fixture.
 */
#include "engine/text/text.h"

#include "base/strings.h"
#include "engine/text/distance_field.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_picture.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

class TextTest : public EngineTest {
protected:
    // The default size of zero is enough for tests that only measure or parse, since they never
    // look at the fitted layout.
    static Ref<Text> Label(std::string text, Vec2 size = {0, 0}) {
        const Ref<Node> node = Node::Create("Label");
        node->SetSize(size);
        const Ref<Text> label = node->Add<Text>();
        label->SetText(std::move(text));
        return label;
    }

    /// The inked characters of each line, joined by "|".
    static std::string Lines(const Text& label) {
        std::u32string lines;
        std::optional<float> baseline;
        for (const auto& [shaped, pen] : label.Layout().Glyphs()) {
            // The y axis points up, so a lower pen means a new line. Spaces carry no ink and are
            // absent: "aa bb cc" can give "aabb|cc".
            if (baseline && pen.y < *baseline) lines += U'|';
            baseline = pen.y;
            lines += shaped.source.code;
        }
        return EncodeUtf8(lines);
    }
};

TEST_F(TextTest, MarkupIsReadAndAnythingElseShown) {
    // Known tags vanish, even unclosed or stray ones, while a malformed tag or an impossible
    // sprite number stays as text. A backslash followed by n becomes a line break, but a lone one
    // at the end is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#F00>a</color><b>b</b>", "ab"},
        {"<COLOR=\"red\">unclosed", "unclosed"},
        {"</color></color>a", "a"},
        {"a\\nb", "a\nb"},
        {"x<sprite=3>y", "xy"},
        {"1 < 2 > 0 <", "1 < 2 > 0 <"},
        {"<color=#GG0000>a<sprite=-1><sprite=99999999999><>", "<color=#GG0000>a<sprite=-1><sprite=99999999999><>"},
        {"<<b>a\\", "<a\\"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(Label(markup)->PlainText(), shown) << markup;
}

TEST_F(TextTest, ColoursNestAndSpritesKeepTheirNumber) {
    const auto characters = ParseRichText("<color=#F00>a<color=#00F>b</color>c</color>d<sprite=5>");
    // The sprite counts as a character of its own. The check must stop the test here, as the lines
    // below index up to 4.
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_EQ(characters[1].color, Color::Rgb(0x0000FF));
    EXPECT_EQ(characters[2].color, Color::Rgb(0xFF0000));
    // After the outermost closing tag there is no colour at all, rather than the last one used.
    EXPECT_FALSE(characters[3].color);
    EXPECT_EQ(characters[4].sprite, 5);
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    struct Case {
        const char* text;
        const char* widestThatFits;
        const char* lines;
    };
    // Text breaks after a hyphen or between Chinese characters, and inside a word only if nothing
    // else helps. Closing punctuation may not start a line: in "a bb !" the mark does not fit, so
    // bb moves down with it.
    const Case cases[] = {
        {"aa bb cc", "aa bb", "aabb|cc"},    {"aa\\nbb", "aa bb cc", "aa|bb"}, {"well-done", "well-d", "well-|done"},
        {"mmmmm", "mm", "mm|mm|m"},          {"a bb !", "a bb", "a|bb!"},      {"收集螺丝", "收集螺", "收集螺|丝"},
        {"收集螺。", "收集螺", "收集|螺。"},
    };
    for (const Case& it : cases) {
        // The box is as wide as the sample text plus 2 units, so rounding cannot push the sample
        // itself onto another line.
        const Ref<Text> label = Label(it.text, {Label(it.widestThatFits)->PreferredWidth() + 2, 0});
        // With shrinking on, the font size could change and the measured width would no longer
        // decide the breaks.
        label->SetShrink(false);
        EXPECT_EQ(Lines(*label), it.lines);
    }
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndGrowsBack) {
    const Ref<Text> label = Label("Herausforderung");
    const float width = label->PreferredWidth();
    // The height is ample, so only the width can force the smaller size.
    label->GetNode().SetSize({width * 0.7f, 500});
    EXPECT_EQ(label->Layout().LineCount(), 1);
    EXPECT_NEAR(label->Layout().FontSize(), 0.7f * label->FontSize(), 0.5f);

    // A box of exactly the preferred size must be enough for the full font size.
    label->GetNode().SetSize({width, label->PreferredHeight()});
    EXPECT_EQ(label->Layout().FontSize(), label->FontSize());

    label->GetNode().SetSize({10, 10});
    EXPECT_TRUE(label->Layout().Overflows());
}

TEST_F(TextTest, AlignsAndSpacesItsLines) {
    const Ref<Text> label = Label("a\\nb", {400, 300});
    label->SetAlign(TextAlign::TopLeft);
    // At({0, 1}) is the top left corner; a box of 400 by 300 around the origin has it at -200,
    // 150.
    EXPECT_EQ(label->TextBounds().At({0, 1}), Vec2(-200, 150));
    label->SetAlign(TextAlign::BottomRight);
    EXPECT_FLOAT_EQ(label->TextBounds().max.x, 200);
    EXPECT_FLOAT_EQ(label->TextBounds().min.y, -150);

    const float height = label->PreferredHeight();
    label->SetLineSpacing(-25);
    // Two lines have one gap between them, and a spacing of -25 takes a quarter of the font size
    // from it.
    EXPECT_NEAR(label->PreferredHeight(), height - label->FontSize() / 4, 0.01f);
}

TEST_F(TextTest, EveryCaretPositionIsFoundAgainFromItsPlace) {
    const Ref<Text> label = Label("fi Жук 螺\n\nend\n", {900, 900});
    // The text has 14 characters, so there are 15 places, including the empty line at 9 and the
    // one after the last line break at 14.
    for (int index = 0; index <= 14; ++index) EXPECT_EQ(label->CaretIndexAt(label->CaretRect(index).Center()), index);
    // A point far above and to the right belongs to the end of the first line, just before its
    // line break.
    EXPECT_EQ(label->CaretIndexAt({5000, 5000}), 8);
    EXPECT_GT(Label("")->CaretRect(0).Height(), 0);
}

TEST_F(TextTest, FallBacksCoverTheGamesLanguages) {
    const Ref<Text> label = Label("");
    for (char32_t character : std::u32string_view(U"AçßñЖё螺丝")) EXPECT_TRUE(label->HasCharacter(character));
    EXPECT_FALSE(label->HasCharacter(U'\U0010FFFD'));
}

TEST_F(TextTest, LetterShapesMadeAheadAreThoseOfTheirOwnGlyphs) {
    // Digits differ in width, so a shape handed to the wrong glyph shows in its area.
    const Ref<Text> label = Label("");
    // The digits are given out of order, so shapes matched by position instead of by glyph would
    // come out wrong.
    label->Foresee("9081726354");
    const ShapedText digits(ParsePlainText("0123456789"), Font::Get(label->GetFont()), 0);
    ASSERT_EQ(digits.Glyphs().size(), 10u);
    for (const ShapedGlyph& digit : digits.Glyphs()) {
        // The face is dereferenced next, so a missing one has to end the test.
        ASSERT_TRUE(digit.face);
        const DistanceField made = DistanceField::FromOutline(digit.face->Outline(digit.glyph.id));
        const GlyphPicture& picture = GlyphPicture::Of(*digit.face, digit.glyph.id);
        EXPECT_EQ(picture.area.min, made.area.min) << char(digit.source.code);
        EXPECT_EQ(picture.area.max, made.area.max) << char(digit.source.code);
        EXPECT_EQ(picture.region.size, Vec2(made.width, made.height)) << char(digit.source.code);
    }
}

TEST(DistanceFieldTest, OverlappingContoursLeaveNoSeam) {
    std::vector<OutlineSegment> outline;
    // The right edge of the inner box lies at x = 0.5, exactly where the first sample is taken.
    for (const Rect& box : {Rect{{0, 0}, {1, 1}}, Rect{{0.3f, 0.3f}, {0.5f, 0.7f}}}) {
        const Vec2 corners[] = {box.min, box.At({1, 0}), box.max, box.At({0, 1})};
        for (int i = 0; i < 4; ++i) outline.push_back({corners[i], corners[(i + 1) % 4]});
    }
    const DistanceField field = DistanceField::FromOutline(outline);
    const auto at = [&](float x) {
        // Reads the middle row without a bounds check, so x must lie within the field's area.
        return field.texels[field.height / 2 * field.width + int((x - field.area.min.x) * DistanceField::kTexelsPerEm)];
    };
    // A seam along the inner edge would read about 128 here. The scale has 128 on the outline and
    // falls to 64 at half the reach outside it.
    EXPECT_EQ(at(0.5f), 255);
    EXPECT_NEAR(at(0), 128, 6);
    EXPECT_NEAR(at(-DistanceField::kReach / 2), 64, 6);
}

}  // namespace
}  // namespace nuvora
