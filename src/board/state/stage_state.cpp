/*
 * Fits a box to its level data: one empty slot for each wanted screw, with null slots counted as
 * free.
 */
#include "board/state/stage_state.h"

#include <algorithm>

namespace nuvora {

void StageState::InitWithLevelData(StageModel stageData, int id) {
    StageData = std::move(stageData);
    StageId = id;
    Filled.assign(StageData.screw_list.size(), nullptr);
}

int StageState::AvailableHoles() const { return static_cast<int>(std::ranges::count(Filled, nullptr)); }

}  // namespace nuvora
