/// The row of holes in which screws wait for a box.
#pragma once

#include "engine/scene/node.h"

namespace nuvora {

class ScrewAnimItem;

// TODO: only what the driver needs.
class HolderArea final : public Component {
public:
    Ref<Node> GetHoleTransform(int /*index*/) const { return &GetNode(); }
    Ref<ScrewAnimItem> GetScrewAnimItem(int /*index*/) const { return {}; }
    bool GetCollectState(int /*index*/) const { return false; }
    void ClearOneScrew(int /*index*/) {}
    void ClearAllScrews() {}
    void PlayMagnetAnim() {}
};

}  // namespace nuvora
