/// The calendar's button on the home screen, with a badge until today is claimed.
#pragma once

#include "foundation/ui/entry_base.h"

namespace nuvora {

class DailyLoginEntry final : public EntryBase {
public:
    bool Check() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClicked() override;
    void UpdateRedTip();

    NV_COMPONENT(DailyLoginEntry, EntryBase)
};

}  // namespace nuvora
