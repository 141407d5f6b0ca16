/// One jam (plank) on the board.
#pragma once

#include "board/model/jam_model.h"
#include "engine/scene/component.h"

namespace nuvora {

enum class JamDisplayState { Color, Hidden, Gray };

// TODO: only what the driver and the bounds need.
class JamItem final : public Component {
public:
    const JamPtr& Model() const { return _jamModel; }
    int ConnectedScrewCount() const { return 0; }

private:
    JamPtr _jamModel;
};

}  // namespace nuvora
