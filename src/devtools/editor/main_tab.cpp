/*
 * Shows each page of the left panel only while its toggle is on.
 */
#include "devtools/editor/main_tab.h"

#include "engine/scene/register.h"
#include "engine/ui/toggle.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(MainTab)

void MainTab::OnFirstFrame() {
    for (const auto& [tab, page] : {std::pair(_tgLevel, _goLevel), {_tgScrew, _goScrew}, {_tgJam, _goJam}}) {
        tab->ValueChanged.Add(page, &Node::SetActive);
        // Listeners hear only later changes, so the starting state is applied here.
        page->SetActive(tab->IsOn());
    }
}

}  // namespace nuvora::NuvoraEditor
