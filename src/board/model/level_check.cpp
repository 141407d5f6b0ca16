#include "board/model/level_check.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>
#include <set>

#include "board/model/level_model.h"

namespace nuvora {
namespace {

using Defect = std::optional<std::string>;

/// Every board layer needs a collision layer of its own, and there are twenty of those.
constexpr size_t kMaxLayers = 20;
/// Far beyond any screen; larger numbers would upset the physics.
constexpr float kMaxMagnitude = 1000;
/// The box decision weighs every screw still on the board, and its work grows faster than their number: twice the
/// largest level's screws.
constexpr int kMaxScrews = 400;
/// Every plank is a body that the solver moves on each step, and three hundred planks lying apart already cost it some
/// ten milliseconds a frame: four times the largest level's planks.
constexpr int kMaxPlanks = 320;

bool IsSane(float value) { return std::abs(value) <= kMaxMagnitude; }
bool IsSane(Vec2 point) { return IsSane(point.x) && IsSane(point.y); }

/// Walks the level bottom first, as the board does, remembering the ids it has met.
class LevelChecker {
public:
    Defect CheckLayer(const LayerModel& layer, int index) {
        if (layer.layer_id != index) return fmt::format("layer {} has the id {}", index, layer.layer_id);
        if (layer.layer_color_index < 0 || layer.layer_color_index >= kLayerColorCount)
            return fmt::format("layer {} has the unknown colour {}", index, layer.layer_color_index);
        for (const JamPtr& jam : layer.jam_list)
            if (Defect defect = CheckJam(*jam)) return defect;
        for (const ScrewPtr& screw : layer.screw_list)
            if (Defect defect = CheckScrew(*screw)) return defect;
        return {};
    }

private:
    Defect CheckJam(const JamModel& jam) {
        if (!_jamIds.insert(jam.id).second) return fmt::format("jam id {} is used twice", jam.id);
        if (!IsSane(jam.position) || !IsSane(jam.scale) || !std::isfinite(jam.rotation))
            return fmt::format("jam {} is out of bounds", jam.id);
        return {};
    }

    Defect CheckScrew(const ScrewModel& screw) {
        if (!_screwIds.insert(screw.id).second) return fmt::format("screw id {} is used twice", screw.id);
        if ((screw.screw_id < 0 || screw.screw_id >= kScrewTypeCount) && !screw.IsLeaderboardToken())
            return fmt::format("screw {} has the unknown type {}", screw.id, screw.screw_id);
        if (screw.connect_jam_id >= 0 && !_jamIds.contains(screw.connect_jam_id))
            return fmt::format("screw {} pins jam {}, which is not in or below its layer", screw.id,
                               screw.connect_jam_id);
        if (!IsSane(screw.position)) return fmt::format("screw {} is out of bounds", screw.id);
        return {};
    }

    std::set<int> _jamIds;
    std::set<int> _screwIds;
};

}  // namespace

std::optional<std::string> FindLevelDefect(const LevelModel& level) {
    if (level.layer_list.size() > kMaxLayers) return fmt::format("it has more than {} layers", kMaxLayers);
    if (level.GetScrewsCount() > kMaxScrews) return fmt::format("it has more than {} screws", kMaxScrews);
    const int planks =
        std::accumulate(level.layer_list.begin(), level.layer_list.end(), 0,
                        [](int sum, const LayerModel& layer) { return sum + std::ssize(layer.jam_list); });
    if (planks > kMaxPlanks) return fmt::format("it has more than {} planks", kMaxPlanks);
    LevelChecker checker;
    int index = 0;
    for (const LayerModel& layer : level.layer_list)
        if (Defect defect = checker.CheckLayer(layer, index++)) return defect;
    return {};
}

}  // namespace nuvora
