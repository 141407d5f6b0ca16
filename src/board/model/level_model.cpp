/*
 * Counts a level's screws and finds which top layers show in colour.
 */
#include "board/model/level_model.h"

#include <limits>

namespace nuvora {

int LevelModel::GetScrewsCount() const {
    int count = 0;
    for (const LayerModel& layer : layer_list) count += static_cast<int>(layer.screw_list.size());
    return count;
}

int LevelModel::TopForceDisplayLayersCount() const {
    return force_display_layer > 0 ? force_display_layer : std::numeric_limits<int>::max();
}

// With 10 layers and 4 to show, 10 - 4 = 6, so 6 to 9 pass.
bool LevelModel::IsForceDisplayLayer(int layerIndex) const {
    return layerIndex >= static_cast<int>(layer_list.size()) - TopForceDisplayLayersCount();
}

}  // namespace nuvora
