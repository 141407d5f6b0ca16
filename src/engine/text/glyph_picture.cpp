#include "engine/text/glyph_picture.h"

#include <map>

#include "engine/text/font_face.h"

namespace nuvora {

const GlyphPicture& GlyphPicture::Of(const FontFace& face, std::uint32_t glyph) {
    static TexturePages pages(1);
    static std::map<std::pair<const FontFace*, std::uint32_t>, GlyphPicture> pictures;

    const auto [entry, isNew] = pictures.try_emplace({&face, glyph});
    if (isNew) {
        const DistanceField field = DistanceField::FromOutline(face.Outline(glyph));
        if (!field.texels.empty()) entry->second = {pages.Add(field.width, field.height, field.texels), field.area};
    }
    return entry->second;
}

}  // namespace nuvora
