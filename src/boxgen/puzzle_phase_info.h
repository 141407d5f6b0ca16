/// Where the Puzzle phase stands in its cycle: one expensive box, then boxes that keep the player working towards it,
/// then three that give relief.
#pragma once

#include <string>

#include "board/state/stage_state.h"

namespace nuvora {

struct PuzzlePhaseInfo {
    enum class TargetPressure { High, Medium, Low };

    TargetPressure Pressure = TargetPressure::High;
    StagePtr HighPressureStage;
    int LowPressureStagesCount = 0;

    void ResetToHighPressure() { *this = {}; }
    std::string ToString() const;
};

}  // namespace nuvora
