/*
 * Turns levels into one SVG picture and renders it to a bitmap. DrawLevelSheet lays the cells out
 * in a near-square grid, and each cell joins the markup of DrawBoard and DrawCaption. Boards are
 * drawn in board pixels with y pointing up, so each y is negated for SVG, and a group transform
 * then scales and places the board in its cell.
 */
#include "levels/level_sheet.h"

#include <fmt/format.h>

#include "board/data/game_data_controller.h"
#include "board/model/level_model.h"
#include "levels/board_fit.h"
#include "levels/level_rules.h"

namespace nuvora::levels {
namespace {

/// A cell is the width of the screen, and shows the room between the holder and the booster bar.
constexpr float kCell = 1080;
// Where the middle of the board's coordinates lands in a cell; 540 is half of kCell.
constexpr Vec2 kOrigin(540, 440);
// This many layers below the coloured ones are drawn in grey, without screws.
constexpr int kGreyLayers = 2;
constexpr std::string_view kGrey = "#B4BCDD";
constexpr std::string_view kScrewColours[kScrewColorCount] = {"#47D1FF", "#05E7EF", "#9F9EBC", "#8FFF31", "#FF932C",
                                                              "#FE51FF", "#FC4F43", "#9C57FF", "#FFDE02"};

// All outlines become closed parts of one path, so under SVG's default fill rule an inner outline
// wound against the outer one leaves a hole.
std::string DrawPlank(const PlacedPlank& plank, std::string_view colour) {
    std::string path;
    for (const art::Polygon& outline : plank.Outlines()) {
        path += 'M';
        // Number pairs that follow the first one after an M are lines to those points, so no L is
        // needed.
        for (const Vec2 corner : outline) path += fmt::format("{:.0f} {:.0f} ", corner.x, -corner.y);
        path += 'Z';
    }
    return fmt::format(R"(<path d="{}" fill="{}" fill-opacity=".8" stroke="#fff" stroke-width="6"/>)", path, colour);
}

/// A screw with an attribute gets a dark rim.
std::string DrawScrew(const ScrewModel& screw) {
    const Vec2 at = screw.position * kPixelsPerWorldUnit;
    return fmt::format(
        R"(<circle cx="{}" cy="{}" r="36" fill="{}" stroke="#224" stroke-opacity="{}" stroke-width="10"/>)", at.x,
        -at.y, kScrewColours[screw.screw_id % kScrewColorCount], screw.screw_attributes.empty() ? 0.25 : 1);
}

std::string DrawBoard(const LevelModel& level, const PlankLibrary& library) {
    std::string markup;
    Rect bounds;
    for (const LayerModel& layer : level.layer_list) {
        const bool coloured = level.IsForceDisplayLayer(layer.layer_id);
        // With ten layers numbered 0 to 9, and 4 as the default of force_display_layer, ids from 4
        // up are shown: 10 - 4 <= 4 + 2.
        const bool shown =
            coloured || std::ssize(level.layer_list) - layer.layer_id <= LevelModel().force_display_layer + kGreyLayers;
        // Seven characters are the hash and six colour digits; the opacity is set in DrawPlank
        // instead.
        const std::string_view colour =
            coloured ? std::string_view(GameDataController::LayerColors[layer.layer_color_index]).substr(0, 7) : kGrey;
        for (const JamPtr& jam : layer.jam_list) {
            const PlacedPlank plank = Place(*jam, library);
            // Hidden planks count too, so the scale is that of the whole board.
            bounds = bounds.Including(plank.Bounds().min).Including(plank.Bounds().max);
            if (shown) markup += DrawPlank(plank, colour);
        }
        for (const ScrewPtr& screw : layer.screw_list) markup += coloured ? DrawScrew(*screw) : "";
    }
    // The text itself contains a bracket followed by a quote, which would end a raw string without
    // the svg delimiter.
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", kOrigin.x, kOrigin.y,
                       FittedScale(bounds), markup);
}

std::string DrawCaption(const LevelModel& level) {
    return fmt::format(R"(<text x="540" y="1050" text-anchor="middle" font-size="64" fill="{}">{}: {} on {}</text>)",
                       level.is_hard ? "#C02070" : "#335", level.level_name, level.GetScrewsCount(),
                       level.layer_list.size());
}

}  // namespace

art::Bitmap DrawLevelSheet(const std::vector<LevelModel>& levels, const PlankLibrary& library, int cellSize) {
    const int count = static_cast<int>(levels.size());
    // Ten levels give 4 columns and (10 + 3) / 4 = 3 rows, the last one partly filled.
    const int columns = CeilToInt(std::sqrt(count)), rows = (count + columns - 1) / columns;
    std::string cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        cells += fmt::format(R"svg(<g transform="translate({} {})">{}{}</g>)svg", column * kCell, row * kCell,
                             DrawBoard(levels[i], library), DrawCaption(levels[i]));
    }
    // The viewBox counts 1080 units to a cell and the size cellSize pixels, so the renderer does
    // the shrinking.
    return art::Bitmap::FromSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" font-family="Dosis" )"
        R"(font-weight="800"><rect width="100%" height="100%" fill="#D9E2FB"/>{}</svg>)",
        columns * cellSize, rows * cellSize, columns * kCell, rows * kCell, cells));
}

}  // namespace nuvora::levels
