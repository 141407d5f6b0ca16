/// The Screw tab: the palette of colours, and the selected screw's colour, link, position and attributes. Showing a
/// record never writes to it, so the controls are always set without notice.
#pragma once

#include "board/model/screw_model.h"
#include "foundation/core/component_singleton.h"

namespace nuvora {
class Button;
class Dropdown;
class ScrollView;
class Text;
class TextInput;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class ScrewElement;

class ScrewSettings final : public ComponentSingleton<ScrewSettings> {
public:
    static constexpr int ScrewCount = kScrewTypeCount;

    /// Forgets the selected element and shows the model's screw.
    void Init();

private:
    void OnFirstFrame() override;
    void OnEnable() override { RefreshScrewAttribute(); }

    void FillLists();
    void HookScrewControls();
    void HookAttributeControls();
    void HookHub();

    void OnSelectScrewClick(int id);
    void OnSelectScrewElement(int index, const Ref<ScrewElement>& screwElement);
    void OnDeleteScrewElement();
    void OnColorChosen(int screwId);

    /// All fields; only the selected attribute's; the list of attributes, with the last one selected.
    void RefreshScrewAttribute();
    void RefreshScrewAttributes();
    void RefreshScrewAttributeSelection();
    void ShowAttributeTips(ScrewAttribute attribute);
    void ShowPosition(Vec2 position);
    void ShowLink();

    Ref<Dropdown> _ddScrewId;
    Ref<Dropdown> _ddAttributeLayer;
    Ref<Dropdown> _ddAttribute;
    Ref<Button> _btnAddScrewAttribute;
    Ref<TextInput> _ifParam;
    Ref<Text> _txtTips;
    Ref<ScrollView> _srScrewAll;
    Ref<TextInput> _ifLinkJamId;
    Ref<TextInput> _ifPosX;
    Ref<TextInput> _ifPosY;
    Ref<ScrewElement> _currentScrewElement;

    NV_COMPONENT(ScrewSettings, Component, _ddScrewId, _ddAttributeLayer, _ddAttribute, _btnAddScrewAttribute, _ifParam,
                 _txtTips, _srScrewAll, _ifLinkJamId, _ifPosX, _ifPosY)
};

}  // namespace nuvora::NuvoraEditor
