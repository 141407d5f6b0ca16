#pragma once

#include <string>

#include "packer/art/svg_defs.h"
#include "packer/art/svg_element.h"

namespace nuvora::art {

/// Draws a shape that has the attribute `solid` in the house style: outline, darker lip, lit face and bevel.
std::string DrawSolid(SvgElement shape, const Palette& palette, SvgDefs& defs);

/// Draws a shape that has the attribute `hollow` as a dent: shaded from above, with light on its lower rim.
std::string DrawHollow(SvgElement shape, const Palette& palette, SvgDefs& defs);

}  // namespace nuvora::art
