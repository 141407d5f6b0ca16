/*
 * Builds the gradients and filters of one picture as text and hands back references to them. Paint
 * and the effect methods put together a definition and pass it through Add, which stores it once
 * and numbers it. The ids follow the order of first use, so the same sequence of calls gives the
 * same text.
 */
#include "packer/art/svg_defs.h"

#include <fmt/format.h>

#include <stdexcept>

namespace nuvora::art {
namespace {

constexpr const char* kShadowColour = "#141a52";

std::string Stop(double offset, const std::string& colour, double opacity = 1) {
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, colour, opacity);
}

/// Tints the part of the input that a copy of the shape, moved down by `dy` and blurred, leaves uncovered.
std::string EdgeTint(const char* input, const char* result, const std::string& colour, double opacity, double dy,
                     double blur) {
    // A primitive without `in` takes the result before it. "out" keeps the flood colour where the
    // moved copy is absent, and "atop" confines it to the input's own shape, so the tint never
    // spills over the edge. `result` names the outcome for a following tint.
    return fmt::format(R"(<feOffset in="SourceAlpha" dy="{}"/><feGaussianBlur stdDeviation="{}" result="moved"/>)"
                       R"(<feFlood flood-color="{}" flood-opacity="{}"/><feComposite in2="moved" operator="out"/>)"
                       R"(<feComposite in2="{}" operator="atop" result="{}"/>)",
                       dy, blur, colour, opacity, input, result);
}

// Lays the untouched drawing over the previous result, so it must be the last primitive.
constexpr const char* kSourceOnTop = R"(<feComposite in="SourceGraphic" operator="over"/>)";

}  // namespace

std::string SvgDefs::Add(const std::string& tag, const std::string& attributes, const std::string& content) {
    // The number of stored definitions serves as the next id: d0, d1 and so on. Nothing is ever
    // removed, so an id can't come up twice; for a repeated definition it is dropped and the
    // earlier reference returned.
    const std::string id = fmt::format("d{}", _references.size());
    const auto [entry, isNew] = _references.emplace(tag + attributes + content, "url(#" + id + ")");
    if (isNew) _markup += fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", tag, id, attributes, content);
    return entry->second;
}

// "red.lit" splits into the ramp "red" and the suffix "lit". A shade of the ramp gives a plain
// colour; any other suffix is tried as a gradient and throws if it is unknown.
std::string SvgDefs::Paint(const std::string& paint) {
    const size_t dot = paint.find('.');
    const std::string suffix = dot == std::string::npos ? "" : paint.substr(dot + 1);
    const auto ramp = _palette.Find(paint.substr(0, dot));
    if (ramp) return ramp->Shade(suffix) ? *ramp->Shade(suffix) : Gradient(*ramp, suffix);
    // A dot after an unknown name is taken for a misspelt ramp, but "rgba(0,0,0,.3)" has a dot
    // too, so anything with a bracket passes.
    if (!suffix.empty() && paint.find('(') == std::string::npos) throw std::runtime_error("unknown colour " + paint);
    return paint;
}

std::string SvgDefs::Gradient(const Ramp& ramp, const std::string& kind) {
    // SVG gradients run from left to right by default; these end points turn them downward over
    // the shape's box.
    const auto downward = [&](const std::string& stops) { return Add("linearGradient", R"(x2="0" y2="1")", stops); };
    if (kind == "lit") return downward(Stop(0, ramp.light) + Stop(0.85, ramp.base));
    if (kind == "sunk") return downward(Stop(0, ramp.dark) + Stop(1, ramp.base));
    if (kind == "fade") return downward(Stop(0, ramp.base) + Stop(1, ramp.base, 0));
    if (kind == "rod") {
        return Add("linearGradient", "",
                   Stop(0, ramp.base) + Stop(0.28, ramp.pale) + Stop(0.55, ramp.base) + Stop(1, ramp.dark));
    }
    if (kind == "ball") {
        return Add("radialGradient", R"(cx=".38" cy=".28" r=".8")",
                   Stop(0, ramp.light) + Stop(0.6, ramp.base) + Stop(1, ramp.dark));
    }
    if (kind == "glow") {
        return Add(
            "radialGradient", "",
            Stop(0, ramp.base) + Stop(0.35, ramp.base, 0.6) + Stop(0.7, ramp.base, 0.16) + Stop(1, ramp.base, 0));
    }
    throw std::runtime_error("unknown shade or gradient '" + kind + "'");
}

// Two tints in a chain. A copy moved up uncovers the bottom edge for the dark shade, then one
// moved down uncovers the top for the light. Depth 10 shifts by 11 with a blur of 5, then by 8
// with a blur of only 1.2, which keeps the light crisp.
std::string SvgDefs::Bevel(const Ramp& ramp, double depth, bool isStroke) {
    return Filter(EdgeTint("SourceGraphic", "shaded", ramp.dark, 0.6, -depth * 1.1, depth * 0.5) +
                      EdgeTint("shaded", "lit", ramp.pale, 0.9, depth * 0.8, depth * 0.12),
                  isStroke);
}

// The copy moves down, so the shade falls along the upper rim.
std::string SvgDefs::InnerShadow(const Ramp& ramp, double depth) {
    return Filter(EdgeTint("SourceGraphic", "shaded", ramp.ink, 0.55, depth, depth * 0.35), false);
}

std::string SvgDefs::DropShadow(double distance) {
    return Filter(fmt::format(R"(<feOffset in="SourceAlpha" dy="{}"/><feGaussianBlur stdDeviation="{}" result="cast"/>)"
                              R"(<feFlood flood-color="{}" flood-opacity=".3"/>)"
                              R"(<feComposite in2="cast" operator="in"/>{})",
                              distance, distance * 0.4, kShadowColour, kSourceOnTop),
                  true);
}

std::string SvgDefs::Blur(double radius) {
    return Filter(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius), true);
}

std::string SvgDefs::Halo(const std::string& colour, double width) {
    // A blurred edge falls to 7% at 1.5 deviations; the steep ramp cuts there, over about one pixel.
    const double slope = width * 4;
    // Width 6 gives a deviation of 4, a slope of 24 and an intercept of -1.18. An alpha of 0.07
    // then maps to 0.5, with nothing left below about 0.05 and full cover above about 0.09.
    return Filter(fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>)"
                              R"(<feComponentTransfer result="grown">)"
                              R"(<feFuncA type="linear" slope="{}" intercept="{}"/></feComponentTransfer>)"
                              R"(<feFlood flood-color="{}"/><feComposite in2="grown" operator="in"/>{})",
                              width / 1.5, slope, 0.5 - slope * 0.07, Paint(colour), kSourceOnTop),
                  true);
}

std::string SvgDefs::Filter(const std::string& primitives, bool isUnbounded) {
    // The default region is faster, but hugs the bare geometry: it would cut strokes and shadows off.
    const std::string region = isUnbounded
                                   ? R"( filterUnits="userSpaceOnUse" x="-3000" y="-3000" width="6000" height="6000")"
                                   : R"( x="-.25" y="-.25" width="1.5" height="1.5")";
    // Filters work in linear RGB by default, which would change how the palette's colours blend.
    return Add("filter", R"(color-interpolation-filters="sRGB")" + region, primitives);
}

}  // namespace nuvora::art
