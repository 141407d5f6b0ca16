/*
 * Builds the scene's screws and planks from the level model. A refresh empties the containers and
 * makes one element per record in list order, so that an element's place matches its record's
 * index. The layer below is drawn in containers of its own and cannot be picked, as its screws
 * have their colliders switched off and its planks get none.
 */
#include "devtools/editor/game_editor_area.h"

#include "board/data/game_data_controller.h"
#include "devtools/editor/editor_util.h"
#include "devtools/editor/jam_element.h"
#include "devtools/editor/screw_element.h"
#include "engine/physics/collider.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora::NuvoraEditor {
namespace {

/// At once, since an element's place in its container has to be its index from the next physics step on.
void Empty(const Ref<Node>& container) {
    for (const Ref<Node>& element : container->Children()) DestroyNow(element);
}

}  // namespace

NV_REGISTER(GameEditorArea)

void GameEditorArea::RefreshLayerConfig() {
    RefreshLastLayerConfig();
    RefreshCurrentLayerConfig();
}

void GameEditorArea::RefreshLayerColor() {
    // Called without a colour, so each plank takes the current layer's. The layer below sits in
    // another container and keeps its own.
    for (const Ref<JamElement>& element : _tfGameJamEditor->GetAllInChildren<JamElement>()) element->RefreshColor();
}

Ref<JamElement> GameEditorArea::AddJamElement(const JamModel& jam) {
    const Ref<JamElement> element = Instantiate<JamElement>(_goJamElement, _tfGameJamEditor);
    element->Init(jam.jam_id);
    element->Place(jam);
    // Init has to come first, since the collider is made from the outlines of the sprite set
    // there.
    element->AddCollider();
    return element;
}

void GameEditorArea::ClaimInstance() {
    ComponentSingleton::ClaimInstance();
    _goScrewElement = ResourceLoadHelper::LoadEditorTemplate("ScrewElement");
    _goJamElement = ResourceLoadHelper::LoadEditorTemplate("JamElement");
}

void GameEditorArea::RefreshLastLayerConfig() {
    Empty(_tfLastGameScrewEditor);
    Empty(_tfLastGameJamEditor);
    const LayerModel* layer = Model().GetLastLayer();
    // Both containers are already empty here, so without a layer below no old picture is left
    // standing.
    if (!layer) return;
    for (const ScrewPtr& screw : layer->screw_list) {
        MakeScrew(*screw, _tfLastGameScrewEditor)->GetNode().Get<Collider>()->SetEnabled(false);
    }
    for (const JamPtr& jam : layer->jam_list) {
        const Ref<JamElement> element = Instantiate<JamElement>(_goJamElement, _tfLastGameJamEditor);
        // The colour is passed in because the default would be the current layer's.
        element->Init(jam->jam_id, GameDataController::LayerColors.at(layer->layer_color_index));
        element->Place(*jam);
        // Keeps the mirroring but drops the size: a scale of (-0.5, 0.5) becomes (-1, 1).
        element->GetNode().SetScale(glm::sign(element->GetNode().Scale()));
    }
}

void GameEditorArea::RefreshCurrentLayerConfig() {
    Empty(_tfGameScrewEditor);
    Empty(_tfGameJamEditor);
    const LayerModel& layer = *Model().CurrentLayer();
    for (const ScrewPtr& screw : layer.screw_list) AddScrewElement(*screw);
    for (const JamPtr& jam : layer.jam_list) {
        // The record itself is mended, so the Plank tab shows 1 and saving stores 1.
        if (jam->scale == 0) jam->scale = 1;
        AddJamElement(*jam);
    }
}

Ref<ScrewElement> GameEditorArea::MakeScrew(const ScrewModel& screw, const Ref<Node>& container) const {
    const Ref<ScrewElement> element = Instantiate<ScrewElement>(_goScrewElement, container);
    element->Init(screw.screw_id);
    element->Place(screw.id, screw.position);
    return element;
}

}  // namespace nuvora::NuvoraEditor
