/// One screw on the board.
#pragma once

#include <vector>

#include "board/model/screw_model.h"
#include "board/world/jam_item.h"
#include "engine/scene/component.h"

namespace nuvora {

class Collider;

// TODO: only what the driver needs.
class ScrewItem final : public Component {
public:
    const ScrewPtr& Model() const { return _screwModel; }
    JamDisplayState CurrentDisplayState() const { return JamDisplayState::Color; }
    bool IsClicked() const { return false; }
    bool CanClick() const { return false; }
    bool CheckAttribute() const { return false; }
    void DoCollect() {}
    std::vector<Ref<Collider>> CheckOverlapedColliders() const { return {}; }

private:
    ScrewPtr _screwModel;
};

}  // namespace nuvora
