/*
 * Ties an attribute to its screw and subscribes it to the taps and removals of the whole board.
 */
#include "board/attributes/base_attribute.h"

#include "board/world/game_action_center.h"
#include "board/world/screw_item.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(BaseAttribute)

void BaseAttribute::Bind(const Ref<ScrewItem>& screw) {
    _myScrewItem = screw;
    // Runs after the screw is stored, since an override such as the bomb's asks the screw at once
    // whether it can be clicked.
    Init();
}

void BaseAttribute::RegisterAllEventListeners() {
    GameActionCenter::Instance().OnScrewClicked.Add(this, &BaseAttribute::OnScrewClicked);
    GameActionCenter::Instance().OnScrewCollected.Add(this, &BaseAttribute::OnScrewCollected);
}

bool BaseAttribute::IsMyScrew(int id) const { return _myScrewItem->Model()->id == id; }

bool BaseAttribute::IsOnlyObstacle() const {
    return !_myScrewItem->IsClicked() && _myScrewItem->CanOtherAttributeClick(*this);
}

}  // namespace nuvora
