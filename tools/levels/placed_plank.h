/// A plank at its place on a board. Lengths are pixels of artwork, 100 to a world unit.
#pragma once

#include <vector>

#include "base/math.h"
#include "planks/polygon.h"

namespace nuvora::levels {

class Plank;

inline constexpr float kPixelsPerWorldUnit = 100;
inline constexpr float kScrewRadius = 40;
/// A plank covers the screws of lower layers that come this near to it.
inline constexpr float kCoverRadius = 36;

struct Pose {
    Vec2 at{0};
    float rot = 0;
    float scale = 1;
    /// Left and right change places before the plank is turned.
    bool flip = false;

    Affine Map() const { return Affine::Of(at, rot, {flip ? -scale : scale, scale}); }
    /// Its image in the board's upright axis.
    Pose Mirrored() const { return {{-at.x, at.y}, -rot, scale, !flip}; }
    Pose Turned(float degrees, Vec2 centre = Vec2(0)) const;
};

class PlacedPlank final {
public:
    PlacedPlank(const Plank& plank, const Pose& pose);

    const Plank& Kind() const { return *_plank; }
    const Pose& GetPose() const { return _pose; }
    const std::vector<art::Polygon>& Outlines() const { return _outlines; }
    const Rect& Bounds() const { return _bounds; }
    float Area() const;
    /// How far its farthest corner is from the board's origin.
    float Reach() const;

    /// The distance from the edge: positive on the plank.
    float Depth(Vec2 point) const { return art::DepthIn(_outlines, point); }
    bool IsWithin(float distance, Vec2 point) const;
    bool IsWithin(float distance, const PlacedPlank& other) const;

private:
    bool EdgeComesWithin(float distance, const PlacedPlank& other) const;

    const Plank* _plank;
    Pose _pose;
    std::vector<art::Polygon> _outlines;
    Rect _bounds;
};

}  // namespace nuvora::levels
