/// A board while it is being designed: planks in symmetric groups, on layers that are listed from the top down.
#pragma once

#include <vector>

#include "base/reflect.h"
#include "levels/placed_plank.h"

namespace nuvora::levels {

/// The layer colours, numbered as in level files.
enum class Tint {
    lime,
    mint,
    green,
    purple,
    violet,
    sky,
    blue,
    orange,
    red,
    rose,
    pink,
    gold,
    olive,
    peach,
    magenta,
    lilac,
    aqua,
    yellow,
    tan
};
NV_ENUM(Tint, lime, mint, green, purple, violet, sky, blue, orange, red, rose, pink, gold, olive, peach, magenta, lilac,
        aqua, yellow, tan)

/// Copies of one plank at one scale. They all get their screws in the same places, which keeps a board symmetric.
struct Motif {
    std::vector<PlacedPlank> copies;
    /// Screws on each copy; 0 leaves it to the level's density.
    int screws = 0;

    Motif(const Plank& plank, const std::vector<Pose>& poses);

    float Area() const { return copies[0].Area() * static_cast<float>(copies.size()); }
    bool HasSeats() const;
};

struct DraftLayer {
    Tint tint = Tint::sky;
    std::vector<Motif> motifs;

    /// Whether the motif's planks keep clear of each other and of those already here.
    bool HasRoomFor(const Motif& motif) const;
    float Area() const;
    /// Whether a plank comes within `distance` of the point.
    bool IsWithin(float distance, Vec2 point) const;
};

struct Draft {
    std::vector<DraftLayer> layers;
    /// So many layers show in colour from the start.
    int shownLayers = 4;
};

/// The pose and its copies at equal turns about a centre.
std::vector<Pose> RingOf(const Pose& pose, int count, Vec2 centre = Vec2(0));

}  // namespace nuvora::levels
