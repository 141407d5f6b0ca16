/// The home screen's buttons for the starter pack and for removing ads.
#pragma once

#include "foundation/ui/entry_base.h"

namespace nuvora {

class StarterPackEntry final : public EntryBase {
public:
    void OnAwake() override;
    bool Check() override;

private:
    void OnButtonClicked() override;

    int _unlockLevel = 0;

    NV_COMPONENT(StarterPackEntry, EntryBase)
};

class NoAdsEntry final : public EntryBase {
public:
    bool Check() override;

private:
    void OnButtonClicked() override;

    NV_COMPONENT(NoAdsEntry, EntryBase)
};

}  // namespace nuvora
