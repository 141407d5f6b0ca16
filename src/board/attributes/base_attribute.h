/// Something on a screw that has a say in when it may be taken, and that reacts to what happens elsewhere on the board.
/// It lives on a child of the screw's node, and its listeners end with it.
#pragma once

#include "board/state/game_status.h"
#include "engine/scene/component.h"

namespace nuvora {

class ScrewItem;

class BaseAttribute : public Component {
public:
    /// Called by the finished board, also for screws of hidden layers, whose components still sleep.
    void Bind(const Ref<ScrewItem>& screw);

    virtual bool CanClick() const { return true; }
    /// How the level is lost when attributes like this one hold every uncovered screw.
    virtual FailType BlockedAs() const { return FailType::None; }
    /// A rope has begun to pull its screw.
    virtual void OnCollectedByLine() {}

protected:
    virtual void Init() { RegisterAllEventListeners(); }
    virtual void RegisterAllEventListeners();
    /// Any screw was taken by a tap; any screw left the board by any means.
    virtual void OnScrewClicked(int /*layer*/, int /*id*/) {}
    virtual void OnScrewCollected(int /*layer*/, int /*id*/) {}

    bool IsMyScrew(int id) const;
    /// Its screw is still on the board, and could be tapped but for this attribute.
    bool IsOnlyObstacle() const;

    Ref<ScrewItem> _myScrewItem;

    NV_COMPONENT(BaseAttribute, Component)
};

}  // namespace nuvora
