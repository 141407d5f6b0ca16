/// The scene area: the current layer as elements to edit, over the layer below it as a faint picture.
#pragma once

#include "board/model/level_model.h"
#include "engine/assets/asset.h"
#include "foundation/core/component_singleton.h"

namespace nuvora {
class Template;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class JamElement;
class ScrewElement;

class GameEditorArea final : public ComponentSingleton<GameEditorArea> {
public:
    /// Draws both layers afresh from the model.
    void RefreshLayerConfig();
    void RefreshLayerColor();
    const Ref<Node>& GoLastLayer() const { return _goLastLayer; }

    /// For a record that has just been appended to the current layer.
    Ref<JamElement> AddJamElement(const JamModel& jam);
    Ref<ScrewElement> AddScrewElement(const ScrewModel& screw) { return MakeScrew(screw, _tfGameScrewEditor); }

private:
    void ClaimInstance() override;
    void RefreshLastLayerConfig();
    void RefreshCurrentLayerConfig();
    Ref<ScrewElement> MakeScrew(const ScrewModel& screw, const Ref<Node>& container) const;

    Ref<Node> _tfGameScrewEditor;
    Ref<Node> _tfLastGameScrewEditor;
    Ref<Node> _tfGameJamEditor;
    Ref<Node> _tfLastGameJamEditor;
    Ref<Node> _goLastLayer;
    Asset<Template> _goScrewElement;
    Asset<Template> _goJamElement;

    NV_COMPONENT(GameEditorArea, Component, _tfGameScrewEditor, _tfLastGameScrewEditor, _tfGameJamEditor,
                 _tfLastGameJamEditor, _goLastLayer)
};

}  // namespace nuvora::NuvoraEditor
