/// Inks a laid-out text, layer by layer so that no letter's outline covers its neighbour's face.
#pragma once

#include "base/math.h"

namespace nuvora {

class Material;
class Painter;
class TextLayout;
struct TextStyle;

/// The material, which may be null, shades the faces only.
void PaintText(Painter& painter, const TextLayout& layout, const TextStyle& style, Color color,
               const Material* material);

}  // namespace nuvora
