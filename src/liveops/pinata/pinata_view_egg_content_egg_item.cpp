/*
 * Sets both cracks from the tap count alone, so 7 taps show the first and not the second, and a
 * count of 0 clears them.
 */
#include "liveops/pinata/pinata_view_egg_content_egg_item.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(PinataView_EggContentEggItem)

void PinataView_EggContentEggItem::SetVisible(bool visible) { GetNode().SetActive(visible); }

void PinataView_EggContentEggItem::OnExtraClick(int clickCount) {
    for (const Ref<Node>& part : {_crack1, _crack1Effect}) part->SetActive(clickCount >= Crack1ClickCount);
    for (const Ref<Node>& part : {_crack2, _crack2Effect}) part->SetActive(clickCount >= Crack2ClickCount);
}

}  // namespace nuvora
