/// One box of the running level: what it wants and what it holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/stage_model.h"

namespace nuvora {

/// The address of one box hole.
struct StageHoleLocation {
    int StageId = -1;
    int HoleIndex = -1;

    static StageHoleLocation InvalidLocation() { return {}; }
    bool IsValid() const { return StageId >= 0 && HoleIndex >= 0; }
    bool operator==(const StageHoleLocation&) const = default;
};

struct StageState {
    int StageId = 0;
    StageModel StageData;
    std::vector<ScrewPtr> Filled;  ///< One entry for each hole; null while it is empty.
    std::string DecisionReason;    ///< The generator rule that chose the colour.
    bool HighP = false;            ///< The generator's high-pressure box.

    void InitWithLevelData(StageModel stageData, int id);
    void CollectScrewToHole(int holeIndex, ScrewPtr screw) { Filled.at(holeIndex) = std::move(screw); }

    int ScrewType() const { return WantedType(0); }
    int WantedType(int holeIndex) const { return StageData.screw_list.at(holeIndex)->screw_id; }
    int HoleCount() const { return static_cast<int>(Filled.size()); }
    int AvailableHoles() const;
    bool AllFilled() const { return AvailableHoles() == 0; }
    bool HoleFilled(int holeIndex) const { return GetScrew(holeIndex) != nullptr; }
    const ScrewPtr& GetScrew(int holeIndex) const { return Filled.at(holeIndex); }
};

using StagePtr = std::shared_ptr<StageState>;

}  // namespace nuvora
