/*
 * Shows the egg of the current task and passes taps on it to the entry.
 */
#include "liveops/pinata/pinata_entry_egg.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "liveops/pinata/pinata_sprites.h"

namespace nuvora {
namespace {

constexpr float kLastEggScale = 0.9f;

}  // namespace

NV_REGISTER(PinataEntryEgg)

void PinataEntryEgg::OnWake() {
    // The action is looked up at each tap, so it can be set after waking.
    _EggBtn->Clicked.Add(this, [this] {
        if (OnEggBtnClick) OnEggBtnClick();
    });
}

void PinataEntryEgg::SetEgg(int eggIndex) {
    SetPinataSprite(_eggImage, "Sprite/Home_Button_Egg", eggIndex);
    // Set every time, or egg 1 would keep the last egg's 0.9 when a new chain starts.
    _eggImage->GetNode().SetScale(eggIndex == kPinataEggCount ? kLastEggScale : 1);
}

void PinataEntryEgg::SetEggActive(bool active) { GetNode().SetActive(active); }

void PinataEntryEgg::SetInteractable(bool interactable) { _EggBtn->SetInteractable(interactable); }

const Node& PinataEntryEgg::ClickRect() const { return _EggBtn->GetNode(); }

}  // namespace nuvora
