/*
 * Puts screws on the planks of a draft and turns both into a level. Each MotifSeats works out once
 * which groups of mirrored seats its motif could use, and can then choose among them again and
 * again. SeatScrews tries a range of spacings, then chooses once more with the best, because every
 * try overwrites the seats of the one before. The result is assembled, and single screws are
 * dropped until the count divides into stages. Draft layers run from the top down, level layers
 * from the bottom up.
 */
#include "levels/seating.h"

#include <limits>
#include <span>

#include "levels/board_fit.h"
#include "levels/plank_library.h"

namespace nuvora::levels {
namespace {

/// Screws of one plank that are each other's mirror images, in the plank's own space.
using Orbit = std::vector<Vec2>;

constexpr float kClosestSpacing = 104;
/// The range of a whole level's spacing. Only the first two screws of a plank may be closer.
constexpr float kDensestSpacing = 122, kWidestSpacing = 620;
constexpr float kSpacingStep = 0.95f;
constexpr int kMostScrewsOnPlank = 12;
/// Between these distances from a higher plank, a player could not tell whether the screw is free.
constexpr float kPlainlyCovered = 14, kPlainlyFree = 45;
// A seat this near to a screw of the layers in sight loses appeal but isn't ruled out.
constexpr float kHiddenByScrew = 62;
constexpr size_t kLayersInSight = 3;
constexpr float kStudReach = 68;
constexpr float kAxisSnap = 14;
// Stands for the distance to nothing, so that a lone seat passes the spacing tests.
constexpr float kFarAway = 10000;

std::vector<Vec2> SymmetriesOf(const Plank& plank) {
    std::vector<Vec2> signs = {{1, 1}};
    for (const Vec2 sign : {Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        if (plank.Keeps(Affine::Of({}, 0, sign))) signs.push_back(sign);
    }
    return signs;
}

// First pulls a seat near an axis or the centre onto it, then collects its distinct images. On a
// plank with both axes, (10, 80) becomes (0, 80) and gives two screws; left alone, its images 20
// apart would fail the spacing. (50, 80) gives four.
Orbit OrbitOf(Vec2 seat, const std::vector<Vec2>& symmetries) {
    for (const Vec2 sign : symmetries) {
        if (glm::distance(seat, seat * sign) < 2 * kAxisSnap) seat = (seat + seat * sign) / 2.f;
    }
    Orbit orbit;
    for (const Vec2 sign : symmetries) {
        if (std::ranges::count(orbit, seat * sign) == 0) orbit.push_back(seat * sign);
    }
    return orbit;
}

/// The screws of one motif.
class MotifSeats final {
public:
    MotifSeats(const Motif& motif, std::span<const DraftLayer> above, bool allFree) : _motif(&motif) {
        const Plank& plank = motif.copies[0].Kind();
        const std::vector<Vec2> symmetries = SymmetriesOf(plank);
        // Symmetry gives way to plainness, and plainness to having any seat at all.
        for (const auto& [signs, plainOnly] : {std::pair(symmetries, true), {{Vec2(1)}, true}, {symmetries, false}}) {
            for (const Vec2 seat : plank.Seats(Scale())) {
                const Orbit orbit = OrbitOf(seat, signs);
                if (Spread(orbit) < kClosestSpacing) continue;
                if (!plainOnly || IsPlain(orbit, above, allFree)) _candidates.push_back(orbit);
            }
            if (!_candidates.empty()) break;
        }
    }

    const Motif& GetMotif() const { return *_motif; }
    const std::vector<Vec2>& Seats() const { return _seats; }

    /// Seats screws until the next would come nearer than `spacing` to another; two at least, where two fit.
    void Choose(float spacing, const std::vector<Vec2>& screwsAbove) {
        std::vector<float> appeal;
        for (const Orbit& orbit : _candidates) appeal.push_back(IsHidden(orbit, screwsAbove) ? 0.55f : 1);
        _seats.clear();
        if (_motif->screws == 1 || IsStud()) return _seats.push_back(Middle());
        // Each orbit goes in whole, which keeps the symmetry wherever the loop stops. Once chosen
        // it has no room left, so it can't come up again.
        while (const Orbit* next = Roomiest(appeal)) {
            // A motif with its own number of screws ignores the spacing and fills up towards that
            // number while there is room.
            if (_seats.size() >= 2 && _motif->screws == 0 && Room(*next) < spacing) return;
            _seats.insert(_seats.end(), next->begin(), next->end());
        }
    }

    // The copies share one set of seats, so 6 copies with 2 seats carry 12 screws.
    std::vector<Vec2> OnBoard(const std::vector<Vec2>& seats) const {
        std::vector<Vec2> points;
        for (const PlacedPlank& plank : _motif->copies) {
            const Affine map = plank.GetPose().Map();
            for (const Vec2 seat : seats) points.push_back(map.Point(seat));
        }
        return points;
    }

private:
    float Scale() const { return _motif->copies[0].GetPose().scale; }

    /// Too small for two screws.
    bool IsStud() const {
        // At half scale a seat 120 from the middle is only 60 pixels off, which is within
        // kStudReach.
        const auto isFar = [&](const Orbit& orbit) { return glm::distance(orbit[0], Middle()) * Scale() > kStudReach; };
        return std::ranges::none_of(_candidates, isFar);
    }

    Vec2 Middle() const {
        Vec2 middle = _candidates[0][0];
        for (const Orbit& orbit : _candidates) {
            if (glm::length(orbit[0]) < glm::length(middle)) middle = orbit[0];
        }
        return middle;
    }

    // Every copy must pass, as they share the seats. A point 30 pixels from a higher plank fails,
    // one 10 away or beneath it passes unless `allFree`, and one 50 away passes either way.
    bool IsPlain(const Orbit& orbit, std::span<const DraftLayer> above, bool allFree) const {
        return std::ranges::all_of(OnBoard(orbit), [&](Vec2 point) {
            const auto within = [&](float distance) {
                return std::ranges::any_of(above,
                                           [&](const DraftLayer& layer) { return layer.IsWithin(distance, point); });
            };
            return !within(kPlainlyFree) || (!allFree && within(kPlainlyCovered));
        });
    }

    bool IsHidden(const Orbit& orbit, const std::vector<Vec2>& screwsAbove) const {
        return std::ranges::any_of(OnBoard(orbit),
                                   [&](Vec2 point) { return Nearest(point, screwsAbove) < kHiddenByScrew; });
    }

    static float Nearest(Vec2 point, std::span<const Vec2> others) {
        float nearest = kFarAway;
        for (const Vec2 other : others) nearest = std::min(nearest, glm::distance(point, other));
        return nearest;
    }

    float Spread(const Orbit& orbit) const { return Nearest(orbit[0], std::span(orbit).subspan(1)) * Scale(); }

    // The first seat speaks for its orbit, since the others are its mirror images. With nothing
    // seated yet, distance from the centre counts instead, which sends the first screws outwards;
    // the added kClosestSpacing lets even a seat at the centre through. At full size, a pair 100
    // to either side of the centre has the lesser of 200 and 304, so 200.
    float Room(const Orbit& orbit) const {
        const float fromOthers = _seats.empty() ? kClosestSpacing + 2 * glm::length(orbit[0]) * Scale()
                                                : Nearest(orbit[0], _seats) * Scale();
        return std::min(Spread(orbit), fromOthers);
    }

    const Orbit* Roomiest(const std::vector<float>& appeal) const {
        const size_t most = _motif->screws > 0 ? _motif->screws : kMostScrewsOnPlank;
        const Orbit* best = nullptr;
        float bestScore = 0;
        for (size_t i = 0; i < _candidates.size(); ++i) {
            const Orbit& orbit = _candidates[i];
            const float room = Room(orbit);
            // Of two equally roomy seats, the outer one holds the plank better.
            const float score = (room + 0.2f * glm::length(orbit[0]) * Scale()) * appeal[i];
            // An orbit that would overshoot the limit is passed over without ending the search:
            // with 11 of 12 seated, a single seat can still be taken. Ties stay with the earlier
            // candidate.
            if (room < kClosestSpacing || _seats.size() + orbit.size() > most || score <= bestScore) continue;
            best = &orbit;
            bestScore = score;
        }
        return best;
    }

    // Points into the draft, which must outlive this object.
    const Motif* _motif;
    std::vector<Orbit> _candidates;
    std::vector<Vec2> _seats;
};

using LayerSeats = std::vector<MotifSeats>;

// Goes from the top layer down, because the appeal of a seat depends on the screws just chosen in
// the layers above it. Returns the number of screws on the whole board, copies included.
int ChooseAll(std::vector<LayerSeats>& layers, float spacing) {
    int count = 0;
    std::vector<std::vector<Vec2>> screwsByLayer;
    for (LayerSeats& layer : layers) {
        std::vector<Vec2> above, own;
        for (const auto& screws : std::span(screwsByLayer).last(std::min(screwsByLayer.size(), kLayersInSight))) {
            above.insert(above.end(), screws.begin(), screws.end());
        }
        for (MotifSeats& motif : layer) {
            motif.Choose(spacing, above);
            std::ranges::copy(motif.OnBoard(motif.Seats()), std::back_inserter(own));
        }
        count += static_cast<int>(own.size());
        screwsByLayer.push_back(own);
    }
    return count;
}

/// The spacing that comes nearest to the wanted count, preferring counts that need no trimming.
float BestSpacing(std::vector<LayerSeats>& layers, int wanted) {
    float best = kWidestSpacing;
    int leastError = std::numeric_limits<int>::max();
    for (float spacing = kWidestSpacing; spacing >= kDensestSpacing; spacing *= kSpacingStep) {
        const int count = ChooseAll(layers, spacing);
        // With 60 wanted and stages of three, 59 scores 1 + 4 = 5 and 63 scores 3, so 63 wins.
        const int error = std::abs(count - wanted) + (count % kScrewsPerStage == 0 ? 0 : 4);
        if (error < leastError) std::tie(best, leastError) = std::pair(spacing, error);
        // Counts tend to grow as the spacing shrinks, so beyond this point no better one is
        // expected.
        if (count > wanted + leastError) break;
    }
    return best;
}

/// To a whole pixel, which keeps the files short.
Vec2 InWorld(Vec2 point) { return glm::round(point) / kPixelsPerWorldUnit + 0.f; }

void AddPlank(LevelModel& level, const PlacedPlank& plank, const std::vector<Vec2>& seats, Vec2 shift) {
    const Pose& pose = plank.GetPose();
    LayerModel& layer = level.layer_list.back();
    // The turn is brought to between -180 and 180 and kept to a tenth: 190 becomes -170. Adding
    // zero turns a negative zero into a plain one.
    const JamModel jam{.id = level.jam_id_count++,
                       .jam_id = plank.Kind().Id(),
                       .rotation = std::round(std::remainder(pose.rot, 360.f) * 10) / 10 + 0.f,
                       .position = InWorld(pose.at + shift),
                       .is_lock = seats.size() == 1,  // On one screw it would swing from the start.
                       .scale = pose.scale,
                       .h_mirror = pose.flip};
    layer.jam_list.push_back(std::make_shared<JamModel>(jam));
    for (const Vec2 seat : seats) {
        const ScrewModel screw{.position = InWorld(pose.Map().Point(seat) + shift), .connect_jam_id = jam.id};
        layer.screw_list.push_back(std::make_shared<ScrewModel>(screw));
    }
}

/// Takes the last screw of the lowest plank that has more than two, where it is missed least.
void DropOneScrew(LevelModel& level) {
    for (LayerModel& layer : level.layer_list) {
        auto& screws = layer.screw_list;
        for (auto screw = screws.rbegin(); screw != screws.rend(); ++screw) {
            if (std::ranges::count(screws, (*screw)->connect_jam_id, &ScrewModel::connect_jam_id) <= 2) continue;
            // The base of the next reverse iterator points at this very screw. Erasing invalidates
            // the loop's iterators, hence the return.
            screws.erase(std::next(screw).base());
            return;
        }
    }
    throw std::runtime_error("the screws can't be brought to a multiple of three");
}

Rect BoundsOf(const Draft& draft) {
    // Starts from a real plank, as an empty box at the origin would stretch the bounds to it. The
    // first layer must therefore have a motif.
    Rect bounds = draft.layers[0].motifs[0].copies[0].Bounds();
    for (const DraftLayer& layer : draft.layers) {
        for (const Motif& motif : layer.motifs) {
            for (const PlacedPlank& plank : motif.copies)
                bounds = bounds.Including(plank.Bounds().min).Including(plank.Bounds().max);
        }
    }
    return bounds;
}

LevelModel Assemble(const Draft& draft, const std::vector<LayerSeats>& layers) {
    const Vec2 shift = ShiftIntoView(BoundsOf(draft));
    LevelModel level{.force_display_layer = std::max(draft.shownLayers, LevelModel().force_display_layer)};
    for (size_t depth = layers.size(); depth-- > 0;) {
        level.layer_list.push_back(
            {static_cast<int>(level.layer_list.size()), static_cast<int>(draft.layers[depth].tint)});
        for (const MotifSeats& motif : layers[depth]) {
            for (const PlacedPlank& plank : motif.GetMotif().copies) AddPlank(level, plank, motif.Seats(), shift);
        }
    }
    return level;
}

}  // namespace

// The count is a target, not a promise: a best count of 61 with stages of three ends as 60.
// `allFree` asks for seats clear of all higher planks, but a motif that has none still falls back
// to covered ones.
LevelModel SeatScrews(const Draft& draft, int screwCount, bool allFree) {
    std::vector<LayerSeats> layers;
    for (const DraftLayer& layer : draft.layers) {
        // Taken before the new entry is added, while the size of `layers` is still this layer's
        // index. The top layer gets an empty span.
        const auto above = std::span(draft.layers).first(layers.size());
        layers.emplace_back();
        for (const Motif& motif : layer.motifs) layers.back().emplace_back(motif, above, allFree);
    }
    ChooseAll(layers, BestSpacing(layers, screwCount));
    LevelModel level = Assemble(draft, layers);
    while (level.GetScrewsCount() % kScrewsPerStage != 0) DropOneScrew(level);
    // Numbered last, so that dropped screws leave no gaps.
    for (const LayerModel& layer : level.layer_list) {
        for (const ScrewPtr& screw : layer.screw_list) screw->id = level.screw_id_count++;
    }
    return level;
}

}  // namespace nuvora::levels
