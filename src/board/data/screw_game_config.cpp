/*
 * Serves the tuning asset through static getters, loading it on demand and choosing between
 * single-box and double-box values by one global flag. The getters look at the flag at each call,
 * so a size read before `SetGameMode` belongs to the earlier mode.
 */
#include "board/data/screw_game_config.h"

#include <limits>

#include "foundation/resources/resource_load_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

Asset<ScrewGameConfig> s_Current;
bool s_DoubleBoxMode = false;

// Types wrap round the number of stage colours: with 7 colours, type 9 takes entry 2. The floor of
// 1 avoids a division by zero when the config has none, and a list shorter than the count gives
// white.
Color StageColorFrom(const std::vector<Color>& colors, int screwType) {
    const size_t index = screwType % std::max(ScrewGameConfig::StageColorsCount(), 1);
    return index < colors.size() ? colors[index] : Color::White();
}

}  // namespace

const ScrewGameConfig& ScrewGameConfig::Current() {
    static const ScrewGameConfig kMissing;
    if (!s_Current) s_Current = ResourceLoadHelper::LoadConfig<ScrewGameConfig>("ScrewGameConfig");
    // Without the asset the defaults serve, and the next call tries to load it again.
    return s_Current ? *s_Current : kMissing;
}

void ScrewGameConfig::Reload() { s_Current.reset(); }

bool ScrewGameConfig::DoubleBoxMode() { return s_DoubleBoxMode; }

void ScrewGameConfig::SetGameMode(bool doubleBox) { s_DoubleBoxMode = doubleBox; }

int ScrewGameConfig::HoleRadius() {
    return s_DoubleBoxMode ? Current().JamHoleRadius_DoubleBox : Current().JamHoleRadius_SingleBox;
}

int ScrewGameConfig::HoleEdgeWidth() {
    return s_DoubleBoxMode ? Current().JamHoleEdgeWidth_DoubleBox : Current().JamHoleEdgeWidth_SingleBox;
}

int ScrewGameConfig::DropShadow() { return s_DoubleBoxMode ? 0 : Current().JamDropShadow_SingleBox; }

int ScrewGameConfig::InnerShadow() { return s_DoubleBoxMode ? 0 : Current().JamInnerShadow_SingleBox; }

int ScrewGameConfig::VisibleLayersCount() {
    // With a single box the limit is the largest int, so no layer is cut off.
    return s_DoubleBoxMode ? Current().VisibleLayersCount_DoubleBox : std::numeric_limits<int>::max();
}

int ScrewGameConfig::GrayLayersCount() { return s_DoubleBoxMode ? Current().GrayLayersCount_DoubleBox : 0; }

GameLayerColor ScrewGameConfig::GetLayerColor(int layerIndex) {
    const std::vector<GameLayerColor>& colors = Current().ColorsConfig.LayerColors;
    if (layerIndex >= 0 && layerIndex < std::ssize(colors)) return colors[layerIndex];
    Log::Error("Do not Support Layer Color Index {}, should < {}", layerIndex, colors.size());
    return {};
}

Color ScrewGameConfig::GetStageParticleStartColor(int colorIndex) {
    return StageColorFrom(Current().ColorsConfig.StageParticleColors, colorIndex);
}

Color ScrewGameConfig::GetScrewColumnColor(int screwId) {
    return StageColorFrom(Current().ColorsConfig.ScrewColumnColors, screwId);
}

}  // namespace nuvora
