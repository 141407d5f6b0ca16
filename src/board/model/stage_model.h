/// The screws that one box (a "stage") wants, one for each hole.
#pragma once

#include <vector>

#include "base/reflect.h"
#include "board/model/screw_model.h"

namespace nuvora {

struct StageModel {
    std::vector<ScrewPtr> screw_list;

    static StageModel CreateEmptyStage(int screwType, int screwCount);

    NV_RECORD(StageModel, screw_list)
};

}  // namespace nuvora
