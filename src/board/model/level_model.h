/// A level file, and at the same time the in-memory record of the level being played.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/reflect.h"
#include "board/model/jam_model.h"
#include "board/model/screw_model.h"
#include "board/model/stage_model.h"

namespace nuvora {

/// Entries of the layer colour table, which `layer_color_index` points into.
inline constexpr int kLayerColorCount = 19;

struct LayerModel {
    int layer_id = 0;  ///< Equal to the layer's index.
    int layer_color_index = 0;
    std::vector<ScrewPtr> screw_list;
    std::vector<JamPtr> jam_list;

    NV_RECORD(LayerModel, layer_id, layer_color_index, screw_list, jam_list)
};

struct LevelModel {
    std::string level_name;
    int time_limit = 0;  ///< Seconds; 0 means none.
    bool is_hard = false;
    int force_display_layer = 4;             ///< Top layers that always show in colour; 0 or less means all.
    std::vector<double> screw_color_weight;  ///< When not empty, the screws are recoloured at every attempt.
    std::vector<LayerModel> layer_list;      ///< Bottom first.
    std::vector<StageModel> stage_list;
    int screw_id_count = 0;  ///< The editor's next free screw id.
    int jam_id_count = 0;    ///< The editor's next free jam id.

    int GetScrewsCount() const;
    int TopForceDisplayLayersCount() const;
    bool IsForceDisplayLayer(int layerIndex) const;

    NV_RECORD(LevelModel, level_name, time_limit, is_hard, force_display_layer, screw_color_weight, layer_list,
              stage_list, screw_id_count, jam_id_count)
    /// Far more ids than a board holds, so that the editor counts on from either end without wrapping; a time limit
    /// below nothing is none, as is one beyond a year.
    static constexpr double kMostIds = 1e6;
    /// A count of layers held at none or at more than a level has shows the same layers in colour: all of them. The
    /// colours' weights are shares of one.
    NV_RANGES({"screw_id_count", 0, kMostIds, OutOfRange::Clamp}, {"jam_id_count", 0, kMostIds, OutOfRange::Clamp},
              {"time_limit", 0, kLongestDelay, OutOfRange::Clamp},
              {"force_display_layer", 0, kMostIds, OutOfRange::Clamp}, {"screw_color_weight", 0, 1, OutOfRange::Clamp})
};

using LevelPtr = std::shared_ptr<LevelModel>;

}  // namespace nuvora
