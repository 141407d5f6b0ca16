/// The plank catalogue with its geometry, which is traced when first asked for. Safe to use from several threads.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "planks/plank_catalogue.h"
#include "planks/plank_shape.h"

namespace nuvora::levels {

class Plank final {
public:
    explicit Plank(art::PlankEntry entry) : _entry(std::move(entry)) {}

    int Id() const { return _entry.id; }
    const std::string& Name() const { return _entry.name; }
    const std::string& Family() const { return _entry.family; }
    const art::PlankShape& Shape() const;
    /// Without the picture's margin.
    Vec2 Size() const { return Shape().Size() - 2 * art::PlankShape::kMargin; }

    /// Whether the plank looks the same after this map about its centre.
    bool Keeps(const Affine& map) const;
    bool IsUpright() const { return Keeps(Affine::Of({}, 0, {-1, 1})); }
    bool IsLevel() const { return Keeps(Affine::Of({}, 0, {1, -1})); }
    /// Where a screw could sit, in the plank's own space, when it is shown at `scale`.
    const std::vector<Vec2>& Seats(float scale) const;

private:
    art::PlankEntry _entry;
    mutable std::once_flag _traced;
    mutable std::optional<art::PlankShape> _shape;
    mutable std::mutex _seatsMutex;
    mutable std::map<float, std::vector<Vec2>> _seats;
};

class PlankLibrary final {
public:
    explicit PlankLibrary(const std::filesystem::path& catalogue);

    /// Null for a number or a name that the catalogue lacks.
    const Plank* Find(int id) const;
    const Plank* Find(std::string_view name) const;
    /// The planks that the words name, each by its family, its name, or the start of its name ("ring-").
    std::vector<const Plank*> Select(std::string_view words) const;

private:
    std::deque<Plank> _planks;
};

}  // namespace nuvora::levels
