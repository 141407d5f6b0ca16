#pragma once

#include "packer/art/bitmap.h"

namespace nuvora::art {

class PlankShape;

/// A plank's texture: white, with the distance from its edge in alpha. 0.5 is the edge; 0 and 1 lie
/// PlankShape::kMargin pixels outside and inside it. A distance interpolates well, so a texel covers 4 x 4 pixels.
Bitmap PlankPicture(const PlankShape& shape);

}  // namespace nuvora::art
