/// The egg at the end of the pinata's entry.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Button;
class Image;

class PinataEntryEgg final : public Component {
public:
    Action OnEggBtnClick;

    /// Past the last task the last egg stays.
    void SetEgg(int eggIndex);
    void SetEggActive(bool active);
    void SetInteractable(bool interactable);
    const Node& ClickRect() const;

private:
    void OnWake() override;

    Ref<Image> _eggImage;
    Ref<Button> _EggBtn;

    NV_COMPONENT(PinataEntryEgg, Component, _eggImage, _EggBtn)
};

}  // namespace nuvora
