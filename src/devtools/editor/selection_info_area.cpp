/*
 * Rewrites the three labels from the model whenever the hub reports a change of selection, link or
 * count, and ignores the values that the events carry.
 */
#include "devtools/editor/selection_info_area.h"

#include "devtools/editor/editor_util.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(SelectionInfoArea)

void SelectionInfoArea::OnFirstFrame() {
    // The fold adds one listener per event, whatever the event's argument types.
    const auto follow = [this](auto&... events) { (events.Add(this, &SelectionInfoArea::Refresh), ...); };
    follow(Hub().OnSelectScrewElement, Hub().OnSelectJamElement, Hub().OnJamInit, Hub().OnDeleteJamElement,
           Hub().OnScrewCountChanged, Hub().OnScrewConnectedJamIdChanged);
    Refresh();
}

void SelectionInfoArea::Refresh() {
    const ScrewPtr& screw = Model().CurrentLayerScrewModel();
    const JamPtr& jam = Model().CurrentLayerJamModel();
    // -1 stands for nothing selected.
    _txtScrewId->SetText(std::to_string(screw ? screw->id : -1));
    _txtJamId->SetText(std::to_string(jam ? jam->id : -1));
    _txtJamConnectedScrewId->SetText(jam ? Model().GetJamConnectedScrewIds(jam->id) : "-1");
}

}  // namespace nuvora::NuvoraEditor
