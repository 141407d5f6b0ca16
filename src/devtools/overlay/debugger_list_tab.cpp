/*
 * Folds all refresh requests made between two updates into one rebuild, then fills rows on demand
 * through the methods that derived tabs supply.
 */
#include "devtools/overlay/debugger_list_tab.h"

#include <utility>

#include "devtools/vlist/ui_list.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace nuvora::DebuggerUtil {

NV_REGISTER(DebuggerListTab)

void DebuggerListTab::Init() { _uiList->OnItemCreated.Add(this, &DebuggerListTab::OnItemCreated); }

void DebuggerListTab::OnUpdate() {
    if (std::exchange(_isStale, false)) _uiList->InitListView(CacheLines(), true);
}

void DebuggerListTab::OnItemCreated(int index, const Ref<Node>& item) {
    item->GetInChildren<Text>()->SetText(LineText(index));
    Toggle& toggle = *item->Get<Toggle>();
    // Items are reused for other lines. Dropping the old handler before SetIsOn keeps it from
    // selecting the line that the item showed earlier.
    toggle.ValueChanged.Clear();
    toggle.SetIsOn(IsSelected(index));
    toggle.SetGroup(_toggleGroup);
    toggle.ValueChanged.Add(this, [this, index](bool on) {
        if (on) _selectedDesTxt->SetText(Select(index));
    });
}

}  // namespace nuvora::DebuggerUtil
