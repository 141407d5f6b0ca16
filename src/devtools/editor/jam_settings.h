/// The Plank tab: the palette of shapes, the selected plank's fields and the physics preset.
#pragma once

#include "base/math.h"
#include "foundation/core/component_singleton.h"

namespace nuvora {
class ScrollView;
class TextInput;
class Toggle;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class JamIcon;

class JamSettings final : public ComponentSingleton<JamSettings> {
public:
    /// The highest shape number on offer.
    static constexpr int JamCount = 413;

private:
    void OnFirstFrame() override;
    void OnEnable() override { RefreshRotation(); }

    void Init();
    void InitJamSelector();
    void HookPlankFields();
    void HookPresetFields();
    void HookHub();
    void OnJamIconClicked(int id);
    /// Shows all of the selected plank, not only its rotation.
    void RefreshRotation();
    void ShowPosition(Vec2 position);
    void InitTemplateParams();

    Ref<TextInput> _ifRotation;
    Ref<ScrollView> _srJamRect;
    Ref<TextInput> _ifPosX;
    Ref<TextInput> _ifPosY;
    Ref<TextInput> _ifShadowOffsetX;
    Ref<TextInput> _ifShadowOffsetY;
    Ref<Toggle> _tgJamIsLock;
    Ref<TextInput> _ifScale;
    Ref<TextInput> _ifGravity;
    Ref<TextInput> _ifAngularDrag;
    Ref<TextInput> _ifMass;
    Ref<Toggle> _tgAutoMass;
    Ref<JamIcon> _goSelectionJamIcon;

    NV_COMPONENT(JamSettings, Component, _ifRotation, _srJamRect, _ifPosX, _ifPosY, _ifShadowOffsetX, _ifShadowOffsetY,
                 _tgJamIsLock, _ifScale, _ifGravity, _ifAngularDrag, _ifMass, _tgAutoMass)
};

}  // namespace nuvora::NuvoraEditor
