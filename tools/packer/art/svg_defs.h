#pragma once

#include <map>
#include <string>

#include "packer/art/palette.h"

namespace nuvora::art {

/// The <defs> of one picture in the making: the gradients and filters behind the palette's paints and the house style.
/// Each method returns the text of an attribute that refers to what it defined.
class SvgDefs final {
public:
    explicit SvgDefs(const Palette& palette) : _palette(palette) {}

    /// Defines `<tag attributes>content</tag>`, once however often it is asked for.
    std::string Add(const std::string& tag, const std::string& attributes, const std::string& content);

    /// Resolves "red", "red.dark" or "red.lit"; any other paint is returned as it is.
    std::string Paint(const std::string& paint);

    /// A crisp light along the top edge and a soft shade along the bottom, which make a flat shape look moulded.
    std::string Bevel(const Ramp& ramp, double depth, bool isStroke);
    /// The shadow that the rim of a hollow throws into it.
    std::string InnerShadow(const Ramp& ramp, double depth);
    std::string DropShadow(double distance);
    std::string Blur(double radius);
    /// A border round the whole silhouette, as on a sticker.
    std::string Halo(const std::string& colour, double width);

    std::string Markup() const { return "<defs>" + _markup + "</defs>"; }

private:
    std::string Gradient(const Ramp& ramp, const std::string& kind);
    std::string Filter(const std::string& primitives, bool isUnbounded);

    const Palette& _palette;
    std::map<std::string, std::string> _references;
    std::string _markup;
};

}  // namespace nuvora::art
