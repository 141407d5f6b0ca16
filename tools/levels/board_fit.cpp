#include "levels/board_fit.h"

#include <algorithm>
#include <cmath>

namespace nuvora::levels {
namespace {

/// The limits of `GameWorld::FittedScale` on that screen, from its middle: a side, a share of the upper half, and the
/// lower half less a margin.
constexpr float kSide = 540, kTop = 0.43f * 960, kBottom = 960 - 400, kMaxScale = 1.25f;
/// The generator keeps a board this far from either side.
constexpr float kSideMargin = 44;
/// The room in which the generator seats a board: down to this line, and this far up, less a margin.
constexpr float kSeatTop = 384, kSeatBottom = 560, kTopMargin = 46;

}  // namespace

float FittedScale(const Rect& bounds) {
    const auto within = [](float room, float reach) { return reach > 0 ? room / reach : kMaxScale; };
    return std::min({kMaxScale, within(kSide, std::max(bounds.max.x, std::abs(bounds.min.x))),
                     within(kTop, bounds.max.y), within(kBottom, std::abs(bounds.min.y))});
}

Vec2 ShiftIntoView(const Rect& bounds) {
    const Vec2 room(2 * (kSide - kSideMargin), kSeatTop + kSeatBottom - kTopMargin);
    const float scale = std::min(room.x / bounds.Width(), room.y / bounds.Height());
    const float bottom =
        scale < kMaxScale ? -kSeatBottom / scale : (room.y / 2 - kSeatBottom) / kMaxScale - bounds.Height() / 2;
    return {-bounds.Center().x, bottom - bounds.min.y};
}

}  // namespace nuvora::levels
