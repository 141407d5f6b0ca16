/// The level chest's button on the home screen, with a small bar of its progress.
#pragma once

#include "foundation/ui/entry_base.h"

namespace nuvora {

class Text;

class StarChestEntry final : public EntryBase {
public:
    bool Check() override { return true; }

private:
    void OnEnable() override;
    void OnButtonClicked() override;

    Ref<Node> _rtfProgress;
    Ref<Text> _tmpProgress;

    NV_COMPONENT(StarChestEntry, EntryBase, _rtfProgress, _tmpProgress)
};

}  // namespace nuvora
