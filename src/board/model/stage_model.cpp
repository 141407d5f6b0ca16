/*
 * Builds a box's wish list from new, separate screws that have only their type set; their ids stay
 * 0.
 */
#include "board/model/stage_model.h"

namespace nuvora {

StageModel StageModel::CreateEmptyStage(int screwType, int screwCount) {
    StageModel stage;
    for (int i = 0; i < screwCount; ++i) {
        stage.screw_list.push_back(std::make_shared<ScrewModel>());
        stage.screw_list.back()->screw_id = screwType;
    }
    return stage;
}

}  // namespace nuvora
