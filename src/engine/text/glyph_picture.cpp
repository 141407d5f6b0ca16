#include "engine/text/glyph_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/text/distance_field.h"
#include "engine/text/font_face.h"

namespace nuvora {
namespace {

using GlyphKey = std::pair<const FontFace*, std::uint32_t>;

struct HashGlyphKey {
    std::size_t operator()(const GlyphKey& key) const {
        return std::hash<const FontFace*>()(key.first) ^ (std::size_t(key.second) * 0x9E3779B97F4A7C15u);
    }
};

/// A field being made on another thread: one of the batch that a call to `Foresee` started.
struct FieldAhead {
    std::shared_future<std::vector<DistanceField>> batch;
    std::size_t index = 0;
};

// Every letter on the screen is looked up here, every frame.
std::unordered_map<GlyphKey, GlyphPicture, HashGlyphKey>& Pictures() {
    static std::unordered_map<GlyphKey, GlyphPicture, HashGlyphKey> pictures;
    return pictures;
}

std::unordered_map<GlyphKey, FieldAhead, HashGlyphKey>& FieldsAhead() {
    static std::unordered_map<GlyphKey, FieldAhead, HashGlyphKey> ahead;
    return ahead;
}

DistanceField FieldOf(const FontFace& face, std::uint32_t glyph) {
    const auto ahead = FieldsAhead().find({&face, glyph});
    if (ahead == FieldsAhead().end()) return DistanceField::FromOutline(face.Outline(glyph));
    DistanceField field = ahead->second.batch.get()[ahead->second.index];
    FieldsAhead().erase(ahead);
    return field;
}

}  // namespace

const GlyphPicture& GlyphPicture::Of(const FontFace& face, std::uint32_t glyph) {
    // The letters on the screen are asked for again in every frame: a small table in front of the map answers most
    // of them without hashing into it. Pictures stay where they are in the map, which never lets one go.
    struct Recent {
        GlyphKey key{nullptr, 0};
        const GlyphPicture* picture = nullptr;
    };
    static std::array<Recent, 256> recent;
    const GlyphKey key{&face, glyph};
    Recent& slot = recent[(glyph ^ (reinterpret_cast<std::uintptr_t>(&face) >> 4)) % recent.size()];
    if (slot.picture && slot.key == key) return *slot.picture;

    static TexturePages pages(1);
    const auto [entry, isNew] = Pictures().try_emplace(key);
    if (isNew) {
        const DistanceField field = FieldOf(face, glyph);
        if (!field.texels.empty()) entry->second = {pages.Add(field.width, field.height, field.texels), field.area};
    }
    slot = {key, &entry->second};
    return entry->second;
}

void GlyphPicture::Foresee(const FontFace& face, std::span<const std::uint32_t> glyphs) {
    // The outlines are read here, since a face is not to be used from two threads at once.
    std::vector<std::vector<OutlineSegment>> outlines;
    std::vector<GlyphKey> keys;
    for (const std::uint32_t glyph : glyphs) {
        const GlyphKey key{&face, glyph};
        if (Pictures().contains(key) || FieldsAhead().contains(key) || std::ranges::count(keys, key) > 0) continue;
        keys.push_back(key);
        outlines.push_back(face.Outline(glyph));
    }
    if (keys.empty()) return;
    const std::shared_future<std::vector<DistanceField>> batch =
        std::async(std::launch::async, [outlines = std::move(outlines)] {
            std::vector<DistanceField> fields;
            fields.reserve(outlines.size());
            for (const auto& outline : outlines) fields.push_back(DistanceField::FromOutline(outline));
            return fields;
        }).share();
    for (std::size_t i = 0; i < keys.size(); ++i) FieldsAhead().emplace(keys[i], FieldAhead{batch, i});
}

}  // namespace nuvora
