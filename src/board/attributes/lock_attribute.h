/// A padlock on a screw. Keys open a level's locks in ascending order.
#pragma once

#include "board/attributes/base_attribute.h"

namespace nuvora {

class Animator;

class LockAttribute final : public BaseAttribute {
public:
    /// From 1; 0 when the level gives none.
    int unlockOrder = 0;

    bool CanClick() const override { return !_isLock; }
    void Unlock();
    /// Negative when this one opens first; a missing other comes before any.
    int CompareTo(const LockAttribute* other) const;

private:
    void OnScrewCollected(int layer, int id) override;

    Ref<Animator> _ani;
    bool _isLock = true;

    NV_COMPONENT(LockAttribute, BaseAttribute, _ani)
};

}  // namespace nuvora
