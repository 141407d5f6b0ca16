/*
 * Remembers which plank element is selected and raises the hub's events around it. Paths that
 * change the selection settle it before they raise, so listeners already meet the new state.
 * Rotation and scale go into the model first, and the element is then placed anew from the model's
 * record.
 */
#include "devtools/editor/setting_action_center.h"

#include "devtools/editor/editor_util.h"
#include "devtools/editor/jam_element.h"

namespace nuvora::NuvoraEditor {

void SettingActionCenter::JamInit() {
    ForgetJamElement();
    OnJamInit.Raise();
}

void SettingActionCenter::JamIconClicked(int jamId) {
    ForgetJamElement();
    OnJamIconClicked.Raise(jamId);
}

void SettingActionCenter::SelectJamElement(int id, const Ref<JamElement>& jamElement) {
    ForgetJamElement();
    _currentJamElement = jamElement;
    OnSelectJamElement.Raise(id, jamElement);
}

void SettingActionCenter::DeleteJamElement(int id, const Ref<JamElement>& jamElement) {
    // Deleting some other plank keeps the present selection.
    if (jamElement == _currentJamElement) ForgetJamElement();
    OnDeleteJamElement.Raise(id, jamElement);
}

void SettingActionCenter::ChangeJamElementRotation(float result) {
    if (!_currentJamElement) return;
    Model().SetJamRotation(result);
    _currentJamElement->Place(*Model().CurrentLayerJamModel());
}

void SettingActionCenter::ChangeJamElementScale(float scale) {
    if (!_currentJamElement) return;
    Model().SetJamScale(scale);
    _currentJamElement->Place(*Model().CurrentLayerJamModel());
}

void SettingActionCenter::SetJamPosition(const std::string& positionX, const std::string& positionY) {
    const std::optional<Vec2> position = ParsePoint(positionX, positionY);
    if (_currentJamElement && position) _currentJamElement->ChangePosition(*position);
}

void SettingActionCenter::ScrewInit() {
    OnScrewInit.Raise();
    // Counts depend on the level's screws as well, so they are refreshed along with the tab.
    OnScrewCountChanged.Raise();
}

void SettingActionCenter::ForgetJamElement() {
    // Unmark first: afterwards there is no reference left to do it with.
    if (_currentJamElement) _currentJamElement->SetSelect(false);
    _currentJamElement = nullptr;
}

}  // namespace nuvora::NuvoraEditor
