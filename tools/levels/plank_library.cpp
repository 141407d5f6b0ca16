/*
 * Holds the catalogue's planks and works out their geometry on demand. The shape is traced once
 * per plank and the seats once per plank and scale, both behind const methods, so that all callers
 * share the results.
 */
#include "levels/plank_library.h"

#include <algorithm>
#include <stdexcept>

#include "common/variables.h"

namespace nuvora::levels {
namespace {

constexpr float kSymmetryTolerance = 5;
/// Levels may seat a screw a little nearer to the edge than the catalogue does, so that planks can be shrunk.
constexpr float kSeatLeniency = 1.1f;

}  // namespace

const art::PlankShape& Plank::Shape() const {
    std::call_once(_traced, [this] { _shape.emplace(_entry.recipe); });
    return *_shape;
}

// Tests the corners only: each must land within the tolerance of the edge, on either side, so
// small irregularities in an outline don't spoil a symmetry.
bool Plank::Keeps(const Affine& map) const {
    const auto staysOnEdge = [&](Vec2 corner) {
        return std::abs(Shape().Depth(map.Point(corner))) < kSymmetryTolerance;
    };
    return std::ranges::all_of(Shape().Outlines(),
                               [&](auto& outline) { return std::ranges::all_of(outline, staysOnEdge); });
}

const std::vector<Vec2>& Plank::Seats(float scale) const {
    // Held while the seats are worked out, so that no other thread reads them half done. The
    // returned reference outlasts the lock, since a map doesn't move its entries.
    const std::lock_guard lock(_seatsMutex);
    const auto [found, isNew] = _seats.try_emplace(scale);
    if (isNew) found->second = Shape().SeatCandidates(scale * kSeatLeniency);
    return found->second;
}

PlankLibrary::PlankLibrary(const std::filesystem::path& catalogue) {
    // Built in place, as a Plank holds a mutex and can't be moved. A deque that grows only at its
    // end keeps pointers to its planks valid.
    for (art::PlankEntry& entry : art::ReadPlankCatalogue(catalogue)) _planks.emplace_back(std::move(entry));
}

const Plank* PlankLibrary::Find(int id) const {
    // Relies on the catalogue numbering its planks from 1 in order: id 3 is _planks[2].
    return id >= 1 && id <= std::ssize(_planks) ? &_planks[id - 1] : nullptr;
}

const Plank* PlankLibrary::Find(std::string_view name) const {
    const auto found = std::ranges::find(_planks, name, &Plank::Name);
    return found == _planks.end() ? nullptr : &*found;
}

std::vector<const Plank*> PlankLibrary::Select(std::string_view words) const {
    std::vector<const Plank*> selected;
    for (const std::string& word : art::Words(words)) {
        const size_t before = selected.size();
        for (const Plank& plank : _planks) {
            // A plank that fits two of the words is listed twice.
            if (plank.Family() == word || plank.Name().starts_with(word)) selected.push_back(&plank);
        }
        if (selected.size() == before) throw std::runtime_error("no plank is called " + word);
    }
    return selected;
}

}  // namespace nuvora::levels
