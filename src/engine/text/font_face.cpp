/*
 * Wraps a HarfBuzz font. `Shape` turns characters into spaced glyphs, and `Outline` collects a
 * glyph's contours as straight pieces through the drawing callbacks. HarfBuzz works in font units
 * here, and both methods convert to ems with `_emsPerUnit` at the end.
 */
#include "engine/text/font_face.h"

#include <hb.h>
#include <utility>

#include <algorithm>

namespace nuvora {
namespace {

constexpr int kCurveSteps = 6;

hb_font_t* OpenFont(const std::filesystem::path& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so ours can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

std::vector<OutlineSegment>& SegmentsOf(void* data) { return *static_cast<std::vector<OutlineSegment>*>(data); }

void LineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t* state, float x, float y, void*) {
    SegmentsOf(data).push_back({{state->current_x, state->current_y}, {x, y}});
}

void CubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t* state, float x1, float y1, float x2, float y2, float x3,
             float y3, void*) {
    const Vec2 start{state->current_x, state->current_y};
    Vec2 from = start;
    // Walks the Bézier curve in six equal steps of t. At the last one t is 1 and s is 0, so the
    // piece ends exactly on the curve's end point, and `RemoveSmallestContour` can compare points
    // for equality.
    for (int step = 1; step <= kCurveSteps; ++step) {
        const float t = float(step) / kCurveSteps, s = 1 - t;
        const Vec2 to = start * (s * s * s) + Vec2{x1, y1} * (3 * s * s * t) + Vec2{x2, y2} * (3 * s * t * t) +
                        Vec2{x3, y3} * (t * t * t);
        SegmentsOf(data).push_back({from, to});
        from = to;
    }
}

void RemoveSmallestContour(std::vector<OutlineSegment>& segments) {
    std::vector<std::span<OutlineSegment>> contours;
    for (auto first = segments.begin(), last = first; last != segments.end(); ++last) {
        // A contour is complete when a piece returns to the point where the first one began.
        // `exchange` hands over that beginning and moves `first` to the next contour.
        if (last->to == first->from) contours.emplace_back(std::exchange(first, last + 1), last + 1);
    }
    // `min` must not be given an empty range.
    if (contours.empty()) return;
    // Smallest means the shortest way round, not the least area.
    const auto smallest = std::ranges::min(contours, {}, [](std::span<OutlineSegment> contour) {
        float length = 0;
        for (const OutlineSegment& segment : contour) length += glm::distance(segment.from, segment.to);
        return length;
    });
    // The pieces of a contour lie side by side, so erasing one range removes it whole.
    const auto first = segments.begin() + (smallest.data() - segments.data());
    segments.erase(first, first + std::ssize(smallest));
}

}  // namespace

// `_font` is declared first and so is ready when `_emsPerUnit` asks it for the units per em. With
// 1000 units and a scale of 0.78, a unit is 0.00078 ems.
FontFace::FontFace(const std::filesystem::path& file, Adjustment adjustment)
    : _font(OpenFont(file), hb_font_destroy),
      _adjustment(adjustment),
      _emsPerUnit(adjustment.scale / float(hb_face_get_upem(hb_font_get_face(_font.get())))) {}

bool FontFace::HasCharacter(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_font.get(), character, &glyph);
}

std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view run) const {
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the character's index in the run, which is how a glyph finds its way back to
    // its character below.
    for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer.get(), run[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Set by hand, as the guess below would otherwise take the language from the process's locale.
    // What is left for it to find is the script.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_font.get(), buffer.get(), &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // The emboldening is in ems already, so it is added after scaling. An advance of 500
        // units, at 1000 per em, scaled by 0.78 and emboldened by 0.033, becomes 0.423.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, float(positions[i].x_advance) * _emsPerUnit.x + Embolden(),
                     Vec2{float(positions[i].x_offset), float(positions[i].y_offset)} * _emsPerUnit};
        if (run[infos[i].cluster] == U' ') glyphs[i].advance += _adjustment.wordSpacing;
    }
    return glyphs;
}

std::vector<OutlineSegment> FontFace::Outline(std::uint32_t glyph) const {
    // Quadratic curves arrive as cubics and closing edges as lines, as no handler is set for them.
    const std::unique_ptr<hb_draw_funcs_t, decltype(&hb_draw_funcs_destroy)> pen(hb_draw_funcs_create(),
                                                                                 hb_draw_funcs_destroy);
    hb_draw_funcs_set_line_to_func(pen.get(), LineTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen.get(), CubicTo, nullptr, nullptr);
    std::vector<OutlineSegment> segments;
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(_font.get(), glyph, pen.get(), &segments);
#else
    hb_font_get_glyph_shape(_font.get(), glyph, pen.get(), &segments);
#endif
    hb_codepoint_t zero = 0;
    // The caller gives a glyph and not a character, so the face is asked which glyph its zero is.
    if (_adjustment.dottedZero && hb_font_get_nominal_glyph(_font.get(), '0', &zero) && glyph == zero)
        RemoveSmallestContour(segments);
    // Comes last because the callbacks and the search for the dot work in font units.
    for (OutlineSegment& segment : segments) segment = {segment.from * _emsPerUnit, segment.to * _emsPerUnit};
    return segments;
}

}  // namespace nuvora
