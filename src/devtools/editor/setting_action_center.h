/// The editor's event hub: tabs, icons and elements never call one another. It also keeps the selected plank element.
#pragma once

#include <string>

#include "base/event.h"
#include "base/math.h"
#include "foundation/core/singleton.h"

namespace nuvora::NuvoraEditor {

class JamElement;
class ScrewElement;
class ScrewIcon;

class SettingActionCenter final : public Singleton<SettingActionCenter> {
public:
    /// The three `Init` events mean: what you show of the level may be out of date.
    Event<> OnJamInit;
    /// With the shape's number.
    Event<int> OnJamIconClicked;
    /// Elements come with their index in the layer.
    Event<int, const Ref<JamElement>&> OnSelectJamElement;
    Event<int, const Ref<JamElement>&> OnDeleteJamElement;
    Event<Vec2> OnJamPositionChanged;
    Event<> OnStageInit;
    Event<> OnScrewInit;
    /// With the box's index and the screw's index in it.
    Event<int, int, const Ref<ScrewIcon>&> OnStageScrewClick;
    /// With the colour picked from the palette.
    Event<int> OnSelectScrewClick;
    Event<int, const Ref<ScrewElement>&> OnSelectScrewElement;
    Event<int, const Ref<ScrewElement>&> OnDeleteScrewElement;
    Event<> OnScrewCountChanged;
    Event<Vec2> OnScrewPositionChanged;
    Event<> OnScrewConnectedJamIdChanged;

    void JamInit();
    /// The model is about to select a new plank, so the old element must not take its values.
    void JamIconClicked(int jamId);
    void SelectJamElement(int id, const Ref<JamElement>& jamElement);
    void DeleteJamElement(int id, const Ref<JamElement>& jamElement);
    void JamPositionChanged(Vec2 position) { OnJamPositionChanged.Raise(position); }
    /// These three change the selected plank and its element together.
    void ChangeJamElementRotation(float result);
    void ChangeJamElementScale(float scale);
    void SetJamPosition(const std::string& positionX, const std::string& positionY);

    void StageInit() { OnStageInit.Raise(); }
    void StageScrewClick(int id, int screwIndex, const Ref<ScrewIcon>& icon) {
        OnStageScrewClick.Raise(id, screwIndex, icon);
    }

    void ScrewInit();
    void SelectScrewClick(int id) { OnSelectScrewClick.Raise(id); }
    void SelectScrewElement(int screwIndex, const Ref<ScrewElement>& element) {
        OnSelectScrewElement.Raise(screwIndex, element);
    }
    void DeleteScrewElement(int screwIndex, const Ref<ScrewElement>& element) {
        OnDeleteScrewElement.Raise(screwIndex, element);
    }
    void ScrewCountChanged() { OnScrewCountChanged.Raise(); }
    void ScrewPositionChanged(Vec2 position) { OnScrewPositionChanged.Raise(position); }
    void ScrewConnectedJamIdChanged() { OnScrewConnectedJamIdChanged.Raise(); }

private:
    void ForgetJamElement();

    Ref<JamElement> _currentJamElement;
};

}  // namespace nuvora::NuvoraEditor
