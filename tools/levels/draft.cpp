/*
 * Builds groups of planks and tells whether they fit on a layer. RingOf gives poses that a Motif
 * can turn into copies, and HasRoomFor tests the motif but leaves adding it to the caller.
 */
#include "levels/draft.h"

#include "levels/plank_library.h"

namespace nuvora::levels {
namespace {

/// Planks of one layer collide, so they need some air between them.
constexpr float kPlankGap = 10;

}  // namespace

// `poses` must not be empty, because Area and HasSeats read the first copy.
Motif::Motif(const Plank& plank, const std::vector<Pose>& poses) {
    for (const Pose& pose : poses) copies.emplace_back(plank, pose);
}

bool Motif::HasSeats() const { return !copies[0].Kind().Seats(copies[0].GetPose().scale).empty(); }

bool DraftLayer::HasRoomFor(const Motif& motif) const {
    for (auto plank = motif.copies.begin(); plank != motif.copies.end(); ++plank) {
        // Each plank is compared only with the copies before it, so a pair is tested once and no
        // plank meets itself.
        const auto touches = [&](const PlacedPlank& other) { return plank->IsWithin(kPlankGap, other); };
        if (std::any_of(motif.copies.begin(), plank, touches)) return false;
        if (std::ranges::any_of(motifs, [&](auto& other) { return std::ranges::any_of(other.copies, touches); }))
            return false;
    }
    return true;
}

float DraftLayer::Area() const {
    float area = 0;
    for (const Motif& motif : motifs) area += motif.Area();
    return area;
}

bool DraftLayer::IsWithin(float distance, Vec2 point) const {
    const auto isNear = [&](const PlacedPlank& plank) { return plank.IsWithin(distance, point); };
    return std::ranges::any_of(motifs, [&](const Motif& motif) { return std::ranges::any_of(motif.copies, isNear); });
}

std::vector<Pose> RingOf(const Pose& pose, int count, Vec2 centre) {
    std::vector<Pose> poses;
    for (int i = 0; i < count; ++i)
        poses.push_back(pose.Turned(360.f * static_cast<float>(i) / static_cast<float>(count), centre));
    return poses;
}

}  // namespace nuvora::levels
