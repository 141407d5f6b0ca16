/*
 * Samples a plank's depth at the centre of each texel and stores it as alpha next to a constant
 * white.
 */
#include "packer/art/plank_picture.h"

#include <algorithm>
#include <cmath>

#include "planks/plank_shape.h"

namespace nuvora::art {

Bitmap PlankPicture(const PlankShape& shape) {
    constexpr float kTexel = 4;
    const glm::vec2 size = shape.Size();
    Bitmap bitmap{static_cast<int>(size.x / kTexel), static_cast<int>(size.y / kTexel), 2, {}};
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            // The shape has its origin in the middle and y pointing up, while row 0 is the top.
            // For a plank of 400 x 200 the first texel samples (-198, 98).
            const float depth =
                shape.Depth({(column + 0.5f) * kTexel - size.x / 2, size.y / 2 - (row + 0.5f) * kTexel});
            // A depth of 0 gives 0.5 and one of kMargin gives 1; depths further in or out are
            // clamped.
            const float alpha = std::clamp(0.5f + depth / (2 * PlankShape::kMargin), 0.0f, 1.0f);
            bitmap.bytes.insert(bitmap.bytes.end(), {255, static_cast<uint8_t>(std::lround(alpha * 255))});
        }
    }
    return bitmap;
}

}  // namespace nuvora::art
