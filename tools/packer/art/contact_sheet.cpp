/*
 * Draws many sprites and planks as one picture by building a single SVG with a cell for each and
 * rasterising that. DrawContactSheet gathers a maker for every wanted key, runs the makers in
 * parallel and passes the tiles to LayOut. Sprites arrive as embedded PNG images and planks as
 * vector outlines, but both are a Tile centred on the origin with a known extent, so LayOut scales
 * and places them alike.
 */
#include "packer/art/contact_sheet.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/parallel.h"
#include "packer/art/svg_composer.h"
#include "packer/art/svg_element.h"
#include "planks/plank_catalogue.h"
#include "planks/plank_shape.h"

namespace nuvora::art {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLabelHeight = 20;
// Every plank tile has this extent, so planks share one scale and their sizes can be compared.
constexpr double kLargestPlank = 900;

/// Markup centred on the origin, and the side of the square that it needs.
struct Tile {
    std::string label, markup;
    double extent = 0;
};

Tile SpriteTile(const ArtLibrary& library, const std::string& key, int cellSize) {
    SpriteSource sprite = library.Sprite(key);
    const double width = sprite.size[0], height = sprite.size[1];
    // Lowers the resolution but never raises it. A sprite of 400 x 200 in a cell of 100 is capped
    // at 100 / 400 = 0.25. The sprite is a copy, so the library keeps its own value.
    sprite.resolution = std::min(sprite.resolution, cellSize / std::max(width, height));
    const std::string png = Bitmap::FromSvg(ComposeSvg(library, sprite)).ToPng();
    gchar* base64 = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    const std::string box =
        fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", -width / 2, -height / 2, width, height);
    // As a finished image, a sprite brings no ids into the sheet, where those of several sprites
    // would meet in one document. The rectangle behind it shows the sprite's full box, transparent
    // margins included.
    const std::string markup =
        fmt::format(R"(<rect {0} fill="#8f9fd0"/><image {0} href="data:image/png;base64,{1}"/>)", box, base64);
    g_free(base64);
    return {key.substr(key.rfind('/') + 1), markup, std::max(width, height)};
}

Tile PlankTile(const PlankEntry& plank) {
    const PlankShape shape(plank.recipe);
    std::string path, seats;
    for (const Polygon& outline : shape.Outlines()) {
        path += "M";
        // SVG's y axis points down, so y is negated. The pairs that follow the first one after M
        // are implicit lines.
        for (const glm::vec2 point : outline) path += fmt::format("{:.0f},{:.0f} ", point.x, -point.y);
        path += "Z";
    }
    for (const glm::vec2 seat : shape.FindSeats()) {
        seats += fmt::format(R"(<circle cx="{:.0f}" cy="{:.0f}" r="40" fill="#b5651d"/>)", seat.x, -seat.y);
    }
    return {fmt::format("{} {}", plank.id, plank.name), fmt::format(R"(<path d="{}" fill="#fc6"/>{})", path, seats),
            kLargestPlank};
}

std::string LayOut(const std::vector<Tile>& tiles, int cellSize) {
    // A cell wider than the sheet still gets one column. Cells of 200 give 1600 / 200 = 8 columns
    // and rows of 220.
    const size_t columns = std::max(1, kSheetWidth / cellSize), rowHeight = cellSize + kLabelHeight;
    std::string cells;
    for (size_t i = 0; i < tiles.size(); ++i) {
        // With cells of 200, tile 8 is the first of the second row, centred on x = 100 and y = 220
        // + 100 = 320. Scaling its extent to 194 leaves 3 pixels free on each side, and the
        // label's baseline lies 112 below the centre, in the strip under the cell. The raw string
        // needs its own delimiter because the text contains a bracket followed by a quote.
        cells += fmt::format(R"svg(<g transform="translate({} {})"><g transform="scale({})">{}</g>)svg"
                             R"(<text y="{}" fill="#fff">{}</text></g>)",
                             i % columns * cellSize + cellSize / 2, i / columns * rowHeight + cellSize / 2,
                             (cellSize - 6) / tiles[i].extent, tiles[i].markup, cellSize / 2 + 12,
                             EscapeXml(tiles[i].label));
    }
    // Fewer tiles than columns make the sheet narrower. The number of rows is rounded up: 9 tiles
    // in 8 columns give (9 + 7) / 8 = 2.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Dosis" )"
                       R"(font-size="14" font-weight="600" text-anchor="middle">)"
                       R"(<rect width="100%" height="100%" fill="#6676b0"/>{}</svg>)",
                       std::min(columns, tiles.size()) * cellSize, (tiles.size() + columns - 1) / columns * rowHeight,
                       cells);
}

}  // namespace

Bitmap DrawContactSheet(const std::filesystem::path& contentDir, const std::vector<std::string>& prefixes,
                        int cellSize) {
    const auto isWanted = [&](const std::string& key) {
        return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return key.starts_with(prefix); });
    };
    const ArtLibrary library(contentDir / "art");
    if (!library.Errors().empty()) throw ContentError(library.Errors().front());

    std::vector<std::function<Tile()>> makers;
    for (const auto& entry : library.Sprites()) {
        // The entry lives in the library's map, which outlasts the makers, so a reference will do.
        // The planks below belong to a temporary list, so each of their makers keeps a copy.
        if (isWanted(entry.first)) makers.push_back([&] { return SpriteTile(library, entry.first, cellSize); });
    }
    for (const PlankEntry& plank : ReadPlankCatalogue(contentDir / "planks.txt")) {
        if (isWanted(plank.SpriteKey())) makers.push_back([plank] { return PlankTile(plank); });
    }
    if (makers.empty()) throw std::runtime_error("no sprite has such a key");

    // Each maker fills the slot of its own index, so no lock is needed and the order does not
    // depend on which one finishes first.
    std::vector<Tile> tiles(makers.size());
    InParallel(tiles.size(), [&](size_t i) { tiles[i] = makers[i](); });
    return Bitmap::FromSvg(LayOut(tiles, cellSize));
}

}  // namespace nuvora::art
