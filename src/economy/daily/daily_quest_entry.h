/// The quests' button on the home screen. Switching it on starts their cycle.
#pragma once

#include "foundation/ui/entry_base.h"

namespace nuvora {

class DailyQuestEntry final : public EntryBase {
public:
    bool Check() override { return IsUnlocked(); }
    bool IsUnlocked() const override;
    void Init() override;

private:
    void OnUpdate() override;
    void OnButtonClicked() override;

    NV_COMPONENT(DailyQuestEntry, EntryBase)
};

}  // namespace nuvora
