#include "engine/text/glyph_picture.h"

#include <functional>
#include <unordered_map>

#include "engine/text/font_face.h"

namespace nuvora {
namespace {

using GlyphKey = std::pair<const FontFace*, std::uint32_t>;

struct HashGlyphKey {
    std::size_t operator()(const GlyphKey& key) const {
        return std::hash<const FontFace*>()(key.first) ^ (std::size_t(key.second) * 0x9E3779B97F4A7C15u);
    }
};

}  // namespace

const GlyphPicture& GlyphPicture::Of(const FontFace& face, std::uint32_t glyph) {
    static TexturePages pages(1);
    // Every letter on the screen is looked up here, every frame.
    static std::unordered_map<GlyphKey, GlyphPicture, HashGlyphKey> pictures;

    const auto [entry, isNew] = pictures.try_emplace({&face, glyph});
    if (isNew) {
        const DistanceField field = DistanceField::FromOutline(face.Outline(glyph));
        if (!field.texels.empty()) entry->second = {pages.Add(field.width, field.height, field.texels), field.area};
    }
    return entry->second;
}

}  // namespace nuvora
