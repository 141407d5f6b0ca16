/// A key on a screw. When the screw leaves the board, the key flies to the next lock and opens it.
#pragma once

#include "board/attributes/base_attribute.h"

namespace nuvora {

class LockAttribute;

class KeyAttribute final : public BaseAttribute {
private:
    void OnScrewCollected(int layer, int id) override;
    void FlyTo(const Ref<LockAttribute>& lock) const;

    Ref<Node> _keyItemPos;

    NV_COMPONENT(KeyAttribute, BaseAttribute, _keyItemPos)
};

}  // namespace nuvora
