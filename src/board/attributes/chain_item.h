/// A chain between two screws: a rope that swings into place, then hangs still until it is torn into its links.
#pragma once

#include <memory>

#include "board/attributes/line_item.h"

namespace nuvora {

class Timer;

class ChainItem final : public LineItem {
public:
    void Init(const Ref<ScrewItem>& item1, const Ref<ScrewItem>& item2) override;
    /// Jerks it that way; a moment later it flies apart and `onBreak` runs.
    void BreakLineIntoPieces(Vec2 forceDir, Action onBreak);

private:
    void Shatter();

    int _breakForce = 0;
    int _fallForce = 0;
    int _breakDelayFrames = 0;
    /// The mass of a link, and its gravity scale for the first moment and after it.
    float _swingForce = 1;
    float _swingForceUp = 1;
    float _swingForceDown = 1;
    std::shared_ptr<Timer> _freezePhysicTimer;

    NV_COMPONENT(ChainItem, LineItem, _breakForce, _fallForce, _breakDelayFrames, _swingForce, _swingForceUp,
                 _swingForceDown)
};

}  // namespace nuvora
