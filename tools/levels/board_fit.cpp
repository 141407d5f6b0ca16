#include "levels/board_fit.h"

namespace nuvora::levels {
namespace {

/// The limits of `GameWorld::FittedScale` on that screen: the band between the ticker under the holder and the line
/// above the boosters.
constexpr float kSide = 540, kBandTop = 315, kBandBottom = 535, kMaxScale = 1.25f;
constexpr float kSideMargin = 44;
/// The room in which the generator seats a board: down to this line, and this far up, less a margin.
constexpr float kSeatTop = 384, kSeatBottom = 560, kTopMargin = 46;

}  // namespace

float FittedScale(const Rect& bounds) {
    const auto within = [](float room, float extent) { return extent > 0 ? room / extent : kMaxScale; };
    return std::min({kMaxScale, within(kSide - kSideMargin, std::max(bounds.max.x, -bounds.min.x)),
                     within(kBandTop + kBandBottom, bounds.Height())});
}

Vec2 ShiftIntoView(const Rect& bounds) {
    const Vec2 room(2 * (kSide - kSideMargin), kSeatTop + kSeatBottom - kTopMargin);
    const float scale = std::min(room.x / bounds.Width(), room.y / bounds.Height());
    const float bottom =
        scale < kMaxScale ? -kSeatBottom / scale : (room.y / 2 - kSeatBottom) / kMaxScale - bounds.Height() / 2;
    return {-bounds.Center().x, bottom - bounds.min.y};
}

}  // namespace nuvora::levels
