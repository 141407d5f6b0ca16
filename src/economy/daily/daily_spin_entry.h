/// The wheel's button on the home screen, with a badge while the free spin is there.
#pragma once

#include "foundation/ui/entry_base.h"

namespace nuvora {

class DailySpinEntry final : public EntryBase {
public:
    bool Check() override;
    void OnStart() override;

private:
    void OnButtonClicked() override;
    void UpdateRedTip();

    OptionalRef<Node> _unlockTip;

    NV_COMPONENT(DailySpinEntry, EntryBase, _unlockTip)
};

}  // namespace nuvora
