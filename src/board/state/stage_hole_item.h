/// One hole of a box. It shows the wanted shape when that is not the plain round one.
#pragma once

#include "board/model/screw_model.h"
#include "engine/scene/component.h"

namespace nuvora {

class SpriteRenderer;

class StageHoleItem final : public Component {
public:
    void Init(const ScrewModel& screwModel);
    void OnScrewCollected();

private:
    Ref<SpriteRenderer> _srHoleBg;

    NV_COMPONENT(StageHoleItem, Component, _srHoleBg)
};

}  // namespace nuvora
