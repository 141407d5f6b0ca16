/// Holds its screw down until every screw that it is chained to has left the board.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/ordered_map.h"
#include "board/attributes/base_attribute.h"

namespace nuvora {

class ChainItem;
class ScrewAnimItem;

class ChainAttribute final : public BaseAttribute {
public:
    /// False for a screw that it is chained to already, and when it has no strap left to show a further chain.
    bool CanChainTo(int id) const { return !_dicChainItem.contains(id) && _dicChainItem.size() < _goChainPiece.size(); }
    void AddLintItem(int id, const Ref<ChainItem>& chainItem);

    bool CanClick() const override { return _dicChainItem.empty(); }

private:
    void RegisterAllEventListeners() override;
    void OnScrewStartMoving(const Ref<ScrewAnimItem>& animItem, Vec2 targetPos);
    void OnScrewCollected(int layer, int id) override;

    void BreakChainTo(int id, Vec2 direction);
    /// Bursts the topmost strap.
    void BreakLintItem();

    /// The straps across the screw, one for each chain.
    std::vector<Ref<Node>> _goChainPiece;
    Ref<Node> _tfParticleRoot;
    /// By the id of the screw at the other end.
    OrderedMap<int, Ref<ChainItem>> _dicChainItem;

    NV_COMPONENT(ChainAttribute, BaseAttribute, _goChainPiece, _tfParticleRoot)
};

}  // namespace nuvora
