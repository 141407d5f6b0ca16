/*
 * Draws a flat shape as a raised or sunken object by stamping its geometry several times in
 * different paints. DrawSolid and DrawHollow take their style attributes from the element, then
 * move it into a Stencil, so every attribute has to be read before that point. They join the
 * layers from bottom to top, since later SVG markup covers earlier markup. Masks, filters and
 * paints come from SvgDefs.
 */
#include "packer/art/solid_style.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace nuvora::art {
namespace {

constexpr double kEdge = 5;
constexpr double kBevel = 6;
constexpr double kDepth = 8;
constexpr double kLipStep = 3;

Ramp RampOf(const Palette& palette, const std::string& name) {
    if (const auto ramp = palette.Find(name)) return *ramp;
    throw std::runtime_error("unknown colour " + name);
}

/// The bare geometry of a styled element, to be stamped once for each layer of the style.
class Stencil {
public:
    explicit Stencil(SvgElement shape) {
        _isTube = shape.Has("tube");
        // A tube's number is its full stroke width. A round number is a radius and is doubled,
        // because half of a stroke falls inside the outline: 10 gives a stroke of 20, which grows
        // the shape by 10 all round.
        _stroke = _isTube ? shape.TakeNumber("tube", 0) : 2 * shape.TakeNumber("round", 0);
        // The children of a group or a text are its geometry; those of any other shape are painted on its face.
        if (shape.tag != "g" && shape.tag != "text") _decoration = std::exchange(shape.content, "");
        // Read after the decoration has been taken out, which would otherwise be repeated in every
        // layer.
        _markup = shape.Markup();
    }

    bool IsTube() const { return _isTube; }
    bool IsStroked() const { return _stroke > 0; }

    // grow applies to each side, so a stroke of 20 with a grow of 5 becomes 30 wide. A tube is
    // never filled, as a fill would cover the area that its line encloses.
    std::string Stamp(const std::string& paint, double grow = 0, double dy = 0) const {
        return Group(fmt::format(R"svg(fill="{}" stroke="{}" stroke-width="{}" transform="translate(0 {})")svg",
                                 _isTube ? "none" : paint, paint, _stroke + 2 * grow, dy),
                     _markup);
    }

    /// The shape dragged downward, which is how the side of a thick object looks.
    std::string Sweep(const std::string& paint, double grow, double distance) const {
        std::string markup = Stamp(paint, grow);
        // Copies lie at most kLipStep apart, and the last one lands exactly on the distance: 8
        // gives ceil(8 / 3) = 3 copies at about 2.7, 5.3 and 8. A distance of 0 leaves just the
        // first stamp.
        const int steps = static_cast<int>(std::ceil(distance / kLipStep));
        for (int step = 1; step <= steps; ++step) markup += Stamp(paint, grow, distance * step / steps);
        return markup;
    }

    std::string Face(const std::string& paint, SvgDefs& defs) const {
        if (_decoration.empty()) return Stamp(paint);
        // A white stamp as the mask lets the decoration show only on the shape. The mask has a
        // fixed area in user space because the default would follow the bounding box of the
        // decoration; anything more than 3000 from the origin on either axis is cut off.
        const std::string mask = defs.Add(
            "mask", R"(maskUnits="userSpaceOnUse" x="-3000" y="-3000" width="6000" height="6000")", Stamp("#fff"));
        return Stamp(paint) + Group(fmt::format(R"(mask="{}")", mask), _decoration);
    }

private:
    std::string _markup, _decoration;
    double _stroke = 0;
    bool _isTube = false;
};

std::string Filtered(const std::string& filter, const std::string& content) {
    return Group(fmt::format(R"(filter="{}")", filter), content);
}

}  // namespace

std::string DrawSolid(SvgElement shape, const Palette& palette, SvgDefs& defs) {
    const std::string colour = shape.Take("solid");
    const Ramp ramp = RampOf(palette, colour);
    const double edge = shape.TakeNumber("edge", kEdge);
    const double lip = shape.TakeNumber("lip", 0);
    const double bevel = shape.TakeNumber("bevel", kBevel);
    const std::string ink = defs.Paint(shape.Take("ink", ramp.ink));
    // A straight tube has a bounding box with no area, on which a gradient paints nothing.
    const std::string fill = shape.Take("fill", shape.Has("tube") ? ramp.base : defs.Paint(colour + ".lit"));

    const Stencil stencil(std::move(shape));
    const std::string face = stencil.Face(fill, defs);
    // The ink lies lowest and is the widest, so it frames both the side and the face. The dark
    // side is swept over the same lip without growing, and the face covers its top. Ink is swept
    // even when lip is 0, which leaves a plain outline. An edge, lip or bevel of 0 drops its own
    // layer or filter.
    return (edge > 0 ? stencil.Sweep(ink, edge, lip) : "") + (lip > 0 ? stencil.Sweep(ramp.dark, 0, lip) : "") +
           (bevel > 0 ? Filtered(defs.Bevel(ramp, bevel, stencil.IsStroked()), face) : face);
}

std::string DrawHollow(SvgElement shape, const Palette& palette, SvgDefs& defs) {
    const std::string colour = shape.Take("hollow");
    const Ramp ramp = RampOf(palette, colour);
    const double depth = shape.TakeNumber("depth", kDepth);
    const double edge = shape.TakeNumber("edge", 0);
    const std::string ink = defs.Paint(shape.Take("ink", ramp.ink));
    const std::string rim = defs.Paint(shape.Take("rim", "#ffffff70"));
    const std::string fill = shape.Take("fill", defs.Paint(colour + ".sunk"));

    const Stencil stencil(std::move(shape));
    // The rim lies lowest, moved down by 0.4 of the depth, so only a strip below the hole stays
    // visible: a depth of 8 moves it by 3.2. It grows with the edge, or the ink above would hide
    // more of it. The inner shadow is applied to the face alone.
    return stencil.Stamp(rim, edge, depth * 0.4) + (edge > 0 ? stencil.Stamp(ink, edge) : "") +
           Filtered(defs.InnerShadow(ramp, depth), stencil.Face(fill, defs));
}

}  // namespace nuvora::art
