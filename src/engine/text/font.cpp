/*
 * Picks a face for a character by trying a family's files in order. Files are opened when the
 * search first gets to them, and the outcome is kept in the source, be it a face or a failure.
 */
#include "engine/text/font.h"

#include "platform/log.h"
#include "platform/system_fonts.h"

namespace nuvora {

const Font& Font::Get(FontFamily family) {
    static const Font kFonts[] = {
        {{"Dosis-ExtraBold.otf", {.embolden = 0.004f, .wordSpacing = 0.05f, .dottedZero = true}},
         {"Comfortaa-Bold.ttf", {.scale = {0.78f, 0.9f}, .embolden = 0.033f}},
         {"wqy-microhei.ttc", {.scale = {0.92f, 0.92f}, .embolden = 0.016f}},
         {"DejaVuSans-Bold.ttf"}},
        {{"DejaVuSans.ttf"}, {"wqy-microhei.ttc"}},
        {{"DejaVuSansMono.ttf"}, {"wqy-microhei.ttc"}},
    };
    // The family's value is the index, so the table must keep the order of `FontFamily`.
    return kFonts[int(family)];
}

bool Font::HasCharacter(char32_t character) const {
    const FontFace* face = FaceFor(character);
    // `FaceFor` may fall back to a face without the character, so it is asked again.
    return face && face->HasCharacter(character);
}

const FontFace* Font::FaceFor(char32_t character) const {
    const FontFace* first = nullptr;
    for (const Source& source : _sources) {
        const FontFace* face = source.Open();
        if (face && face->HasCharacter(character)) return face;
        if (!first) first = face;
    }
    return first;
}

const FontFace* Font::Source::Open() const {
    // An empty optional means not tried yet, a null pointer inside it means not installed. The
    // warning therefore comes once per source.
    if (!face) {
        const auto file = FindSystemFont(fileName);
        if (!file) Log::Warning("[Text] the font {} is not installed", fileName);
        face = file ? std::make_shared<FontFace>(*file, adjustment) : nullptr;
    }
    return face->get();
}

}  // namespace nuvora
