/*
 * Fills a Pack with PNG pictures, their JSON descriptions and the atlas lists. Sprites become SVG
 * text first, and that text is also the cache key of the picture; planks are drawn directly from a
 * recipe, and the recipe is part of their key. Both kinds run through InParallel on one shared
 * Pack, and a mistake in one sprite or plank is reported without stopping the rest. DrawIcons uses
 * the same cache but returns its pictures and lets errors reach the caller.
 */
#include "packer/art/pack_art.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/parallel.h"
#include "packer/art/art_library.h"
#include "packer/art/bitmap.h"
#include "packer/art/plank_picture.h"
#include "packer/art/svg_composer.h"
#include "packer/pack.h"
#include "planks/plank_catalogue.h"
#include "planks/plank_shape.h"

namespace nuvora {
namespace {

using namespace art;

/// Part of every plank's cache key: raise it when the same recipe would give another picture or outline.
constexpr int kPlankVersion = 1;

// Anything but a ContentError passes through, so an action has to turn its other errors into one
// first, as PackSprite does with Blaming.
template <class Action>
void Reporting(Pack& pack, Action action) {
    try {
        action();
    } catch (const ContentError& error) {
        pack.Fail(error.what());
    }
}

std::string EntryPath(const std::string& bundle, const std::string& key) { return bundle + "/Sprites/" + key + ".png"; }

void PackSprite(const ArtLibrary& library, const std::string& key, Pack& pack) {
    const SpriteSource& sprite = library.Sprite(key);
    const std::string path = EntryPath(sprite.bundle, key);
    sprite.element.sheet->Blaming(sprite.element.node, [&] {
        const std::string svg = ComposeSvg(library, sprite);
        // Whatever changes the composed drawing changes its key too, so sprites need no version
        // number as planks do. Rendering happens inside Blaming, so a failure there also names the
        // sprite's element.
        pack.Add(path, pack.Cached(svg, [&] { return Bitmap::FromSvg(svg).ToPng(); }));
    });
    const nlohmann::json description = {{"size", sprite.size}, {"border", sprite.border}, {"pivot", sprite.pivot}};
    pack.Add(path + ".json", description.dump());
}

std::string DescribePlank(const PlankShape& shape) {
    // Rounds to a tenth in double, not float, so that 12.345 is written as 12.3 without a tail of
    // stray digits.
    const auto rounded = [](float value) { return std::round(value * 10.0) / 10; };
    nlohmann::json outlines = nlohmann::json::array();
    for (const Polygon& outline : shape.Outlines()) {
        nlohmann::json& points = outlines.emplace_back();
        for (const glm::vec2 point : outline) points.push_back({rounded(point.x), rounded(point.y)});
    }
    // The first three keys are those that PackSprite writes for a sprite; only planks add
    // outlines.
    const nlohmann::json description = {{"size", {shape.Size().x, shape.Size().y}},
                                        {"border", {0, 0, 0, 0}},
                                        {"pivot", {0.5, 0.5}},
                                        {"outlines", outlines}};
    return description.dump();
}

void PackPlank(const std::filesystem::path& catalogue, const PlankEntry& plank, Pack& pack) {
    const std::string path = EntryPath("game", plank.SpriteKey());
    const std::string key = fmt::format("plank {} {}", kPlankVersion, plank.recipe);
    try {
        // The suffixes keep the picture and the outlines of one recipe apart in the cache. The
        // shape is built inside the makers, so it costs nothing unless Cached runs them.
        pack.Add(path, pack.Cached(key + ".png", [&] { return PlankPicture(PlankShape(plank.recipe)).ToPng(); }));
        pack.Add(path + ".json", pack.Cached(key + ".json", [&] { return DescribePlank(PlankShape(plank.recipe)); }));
    } catch (const std::runtime_error& error) {
        // An error from a recipe does not know where the recipe stands, so the catalogue's line
        // and the plank's name are added here.
        pack.Fail(catalogue, plank.line, plank.name + ": " + error.what());
    }
}

void PackSheets(const std::filesystem::path& artDir, Pack& pack) {
    const ArtLibrary library(artDir);
    for (const ContentError& error : library.Errors()) pack.Fail(error.what());
    for (const auto& [name, keys] : library.Atlases()) {
        // An atlas is written as a JSON object from sprite name to sprite key.
        pack.Add("game/Atlas/" + name + ".spriteatlas", nlohmann::json(keys).dump());
    }
    // InParallel works by index, which a map does not offer, so the keys are copied into a list.
    std::vector<std::string> keys;
    for (const auto& entry : library.Sprites()) keys.push_back(entry.first);
    InParallel(keys.size(), [&](size_t i) { Reporting(pack, [&] { PackSprite(library, keys[i], pack); }); });
}

void PackPlanks(const std::filesystem::path& catalogue, Pack& pack) {
    const std::vector<PlankEntry> planks = ReadPlankCatalogue(catalogue);
    InParallel(planks.size(), [&](size_t i) { PackPlank(catalogue, planks[i], pack); });
}

}  // namespace

void PackArt(const std::filesystem::path& contentDir, Pack& pack) {
    PackSheets(contentDir / "art", pack);
    // Mistakes in single planks are handled in PackPlank; this catches a ContentError from reading
    // the catalogue itself. The sheets are packed by then and stay in the pack.
    Reporting(pack, [&] { PackPlanks(contentDir / "planks.txt", pack); });
}

std::map<int, std::string> DrawIcons(const std::filesystem::path& contentDir, const std::string& key,
                                     std::span<const int> sides, Pack& pack) {
    const ArtLibrary library(contentDir / "art");
    SpriteSource sprite = library.Sprite(key);
    std::map<int, std::string> icons;
    for (const int side : sides) {
        // Fits the longer side to the square: a sprite of 512 x 256 with a side of 64 gets 64 /
        // 512 = 0.125. The sprite is a copy, so each side starts from the same size.
        sprite.resolution = side / std::max(sprite.size[0], sprite.size[1]);
        const std::string svg = ComposeSvg(library, sprite);
        icons[side] = pack.Cached(svg, [&] { return Bitmap::FromSvg(svg).ToPng(); });
    }
    return icons;
}

}  // namespace nuvora
