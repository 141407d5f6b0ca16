/// One end of a rope between two screws. Either can be tapped only while the other could be taken too, and then pulls
/// the other along.
#pragma once

#include "base/math.h"
#include "board/attributes/base_attribute.h"

namespace nuvora {

class LineItem;
class ScrewAnimItem;

class LineAttribute final : public BaseAttribute {
public:
    /// `otherEnd` is the same rope's attribute on `connectedScrewItem`.
    void SetConnectedScrewItem(const Ref<ScrewItem>& connectedScrewItem, const Ref<LineAttribute>& otherEnd,
                               const Ref<LineItem>& lineItem, bool isStart);

    bool CanClick() const override;
    /// Whether its screw could be tapped but for this rope.
    bool CanOtherClick() const { return IsOnlyObstacle(); }

private:
    void RegisterAllEventListeners() override;
    void OnDestroy() override;
    void OnScrewStartMoving(const Ref<ScrewAnimItem>& animItem, Vec2 targetPos);

    bool IsPartnerOnBoard() const;
    void PullPartner() const;
    /// This screw's rope comes off and falls.
    void Untie();

    Ref<ScrewItem> _connectedScrewItem;
    Ref<LineAttribute> _otherEnd;
    Ref<LineItem> _lineItem;
    bool _isStart = false;
    bool _hasFlown = false;
    /// Ropes may form a ring, round which the question would go for ever.
    mutable bool _isAsking = false;

    NV_COMPONENT(LineAttribute, BaseAttribute)
};

}  // namespace nuvora
