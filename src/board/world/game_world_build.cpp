// From a level record to layers of jams and screws, fitted to the screen.
#include <algorithm>
#include <array>
#include <iterator>
#include <set>

#include "board/attributes/attribute_builder.h"
#include "board/data/game_data_controller.h"
#include "board/flow/jili_effect_helper.h"
#include "board/state/double_stage_area.h"
#include "board/state/jam_fall_particle_bounds.h"
#include "board/state/screw_anim_item.h"
#include "board/state/stage_item.h"
#include "board/world/game_world.h"
#include "board/world/holder_area.h"
#include "board/world/jam_item.h"
#include "board/world/jam_renderer.h"
#include "board/world/screw_item.h"
#include "engine/render/camera.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

/// The children of a layer.
constexpr int kJamsChild = 0, kLinksChild = 1, kScrewsChild = 2;

constexpr int kColorLayers = 4;
constexpr int kGrayLayers = 2;

constexpr float kHolderBelowBoxes = 2.7f;
/// From the middle of the screen the board reaches up to this share of the upper half, down to this far above the
/// lower edge, and to either side.
constexpr float kUpperShare = 0.43f;
constexpr float kBottomMargin = 4;
constexpr float kMaxScale = 1.25f;

/// Effects that the first moves of nearly every level set off: a tap, a full box, a plank that leaves the screen.
constexpr std::array kBurstViews{"Game/Effect/ClickEffect", "Game/Stage/StageItem", "Game/Effect/JamFall_lizi"};

/// What the bursts of those effects show. The views are built once, outside the scene, to find it.
std::vector<std::shared_ptr<Texture>> BurstPictures() {
    static const std::vector<std::weak_ptr<Texture>> found =
        ResourceLoadHelper::TemplatePictures(kBurstViews, ParticlePictures);
    return StillLoaded(found);
}

template <class T>
Ref<T> Make(std::string_view key, const Ref<Node>& parent) {
    return Instantiate<T>(ResourceLoadHelper::LoadTemplate(key), parent);
}

}  // namespace

void GameWorld::InitLevel(std::vector<std::shared_ptr<Texture>> around,
                          std::vector<std::shared_ptr<Texture>> alsoPrefetch) {
    ClearAllLayerItems();
    _level = GameDataController::Instance().CurrentLevel();
    CreateLayers();
    CreateAttributes();
    for (const auto& [id, jam] : _dicJamItems) {
        jam->CheckBound();
        // In the frame of the layers, which stand at scale 1 and in their own place now.
        const Rect bounds{_trLayersRoot->ToLocal(jam->JamBounds().min), _trLayersRoot->ToLocal(jam->JamBounds().max)};
        _jamExtent =
            _jamExtent ? Rect{glm::min(_jamExtent->min, bounds.min), glm::max(_jamExtent->max, bounds.max)} : bounds;
        ProcessJamHole(*jam);
    }
    CheckLayerDisplayState();
    BoardAdaption();
    // Last, and for hidden layers too: a key, chain or rope may reach into one.
    for (const auto& [id, screw] : _dicScrewItem) screw->BindAttributes();
    PrefetchPictures(std::move(around), std::move(alsoPrefetch));
}

// Boxes, flying screws and the covered layers are first drawn in the middle of play. Their pictures are decoded now,
// away from the frames, so that those frames need not wait for them.
// `textures` come first: those of the screen around the board, which the first frame waits for as well.
void GameWorld::PrefetchPictures(std::vector<std::shared_ptr<Texture>> textures,
                                 std::vector<std::shared_ptr<Texture>> later) const {
    std::set<int> screwTypes;
    for (const LayerModel& layer : _level->layer_list) {
        for (const ScrewPtr& screw : layer.screw_list) screwTypes.insert(screw->screw_id);
    }
    const auto add = [&](const Asset<Sprite>& sprite) {
        if (sprite) textures.push_back(sprite->texture);
    };
    const auto addPlanks = [&](const Node& root) {
        for (const Ref<JamRenderer>& renderer : root.GetAllInChildren<JamRenderer>()) add(renderer->GetSprite());
        for (const Ref<SpriteRenderer>& renderer : root.GetAllInChildren<SpriteRenderer>()) add(renderer->GetSprite());
    };
    // The bursts' few small pictures before the planks: the batch holds only so many decoded and not yet drawn, and
    // the covered layers' planks would keep the first tap waiting.
    std::ranges::copy(BurstPictures(), std::back_inserter(textures));
    // Then the planks in sight, which the first frame waits for.
    for (const Ref<Node>& layer : _layers) {
        if (layer->Active()) addPlanks(*layer);
    }
    // Then the flying screws of the level's colours, which the first taps show: small, and decoded before the covered
    // planks, whatever those hold. A box has its body decoded as it is chosen, and its lid as its last screw comes.
    std::vector<std::shared_ptr<Texture>> surely;
    for (const int type : screwTypes) {
        for (const Asset<Sprite>& sprite : ScrewAnimItem::Pictures(type)) {
            if (sprite) surely.push_back(sprite->texture);
        }
    }
    textures.insert(textures.end(), surely.begin(), surely.end());
    // Then the covered layers, in the order they come into sight, from the top down, and whatever else the board
    // holds.
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        if (!(*layer)->Active()) addPlanks(**layer);
    }
    addPlanks(*_trLayersRoot);
    // The praise's digits, for a run of boxes filled.
    for (const Asset<Sprite>& sprite : JiliEffectHelper::NumberPictures()) add(sprite);
    textures.insert(textures.end(), later.begin(), later.end());
    Texture::Prefetch(textures, 1, surely);
}

void GameWorld::InitHolderAndStage() {
    _stageArea->Init();
    _holderArea->Init();
}

void GameWorld::ClearAllLayerItems() {
    _clearing = true;
    for (const Ref<Node>& root : {_trLayersRoot, _trParticleRoot}) {
        for (const Ref<Node>& child : root->Children()) DestroyNow(child);
    }
    _clearing = false;
    // A screw of the last level that is still flying to the holder must not land in this one.
    _holderArea->Init();
    _layers.clear();
    _dicJamItems.clear();
    _dicJamScrew.clear();
    _dicScrewItem.clear();
    _layerJamsCount.clear();
    _jamExtent.reset();
}

void GameWorld::CreateLayers() {
    HighlightLayers(false);
    // The layers stand where the template has them: only their scale is fitted.
    _trLayersRoot->SetScale(1);
    _trLayersRoot->SetLocalPosition(Vec2(0));
    for (const LayerModel& layer : _level->layer_list) {
        _layerJamsCount[layer.layer_id] = static_cast<int>(layer.jam_list.size());
    }
    for (const LayerModel& layer : _level->layer_list) CreateLayer(layer);
}

void GameWorld::CreateLayer(const LayerModel& layer) {
    const auto group = Make<SortingGroup>("Game/Layer", _trLayersRoot);
    group->SetSortingOrder(layer.layer_id);
    Node& node = group->GetNode();
    node.SetDepth(ZStart + ZOffset * static_cast<float>(layer.layer_id));
    for (const Ref<Node>& part : {Ref(&node), node.Child(kJamsChild), node.Child(kScrewsChild)}) {
        part->SetLayer(LayerStart - layer.layer_id);
    }
    _layers.emplace_back(&node);
    for (const JamPtr& jam : layer.jam_list) CreateJam(jam, layer, node.Child(kJamsChild));
    for (const ScrewPtr& screw : layer.screw_list) CreateScrew(screw, layer, node.Child(kScrewsChild));
}

void GameWorld::CreateJam(const JamPtr& jam, const LayerModel& layer, const Ref<Node>& parent) {
    const auto item = Make<JamItem>("Game/JamItem", parent);
    item->Init(jam, layer.layer_id, layer.layer_color_index, GetLayerState(layer.layer_id));
    item->GetNode().SetLayer(parent->Layer());
    item->Destroyed.Add(this, &GameWorld::OnJamDestroyed);
    _dicJamItems[jam->id] = item;
}

void GameWorld::CreateScrew(const ScrewPtr& screw, const LayerModel& layer, const Ref<Node>& parent) {
    const auto item = Make<ScrewItem>("Game/ScrewItem", parent);
    _dicScrewItem[screw->id] = item;
    const auto tryCollect = [world = Ref(this)](const ScrewPtr& model, const Ref<ScrewItem>& view) {
        return world->TryCollectScrew(model, view);
    };
    item->Init(screw, layer.layer_id, tryCollect, GetLayerState(layer.layer_id));
    item->GetNode().SetLayer(parent->Layer());
    item->GetNode().Child(0)->SetLayer(parent->Layer());

    const Ref<JamItem> jam = screw->connect_jam_id < 0 ? nullptr : _dicJamItems.ValueOr(screw->connect_jam_id);
    item->PinTo(jam);
    if (jam) _dicJamScrew[screw->connect_jam_id].push_back(screw->id);
}

// Only when every layer exists, since a rope or chain may join any two screws.
void GameWorld::CreateAttributes() {
    AttributeBuilder builder(_dicScrewItem);
    for (const LayerModel& layer : _level->layer_list) {
        for (const ScrewPtr& screw : layer.screw_list) {
            builder.CreateAttribute(*_dicScrewItem.at(screw->id), _layers.at(layer.layer_id)->Child(kLinksChild));
        }
    }
    GameDataController::Instance().LockQueue() = builder.LockQueue();
}

void GameWorld::ProcessJamHole(JamItem& jam) const {
    const std::vector<int>* pinned = _dicJamScrew.Find(jam.Model()->id);
    if (!pinned) return Log::Error("no screws pinned on jam {}", jam.Model()->id);
    std::vector<Vec2> holes;
    for (const int id : *pinned) {
        const ScrewItem& screw = *_dicScrewItem.at(id);
        if (!screw.Model()->IsLeaderboardToken())
            holes.push_back(jam.GetNode().ToLocal(screw.GetNode().WorldPosition()));
    }
    jam.SetScrewPoints(holes, static_cast<int>(pinned->size()));
}

JamDisplayState GameWorld::GetLayerState(int layerIndex) const {
    if (_level->IsForceDisplayLayer(layerIndex)) return JamDisplayState::Color;
    const auto above =
        std::ranges::count_if(_layerJamsCount, [&](const auto& layer) { return layer.first > layerIndex; });
    const auto within = [&](int top) { return above < top || std::ssize(_layerJamsCount) <= top; };
    if (within(kColorLayers)) return JamDisplayState::Color;
    return within(kColorLayers + kGrayLayers) ? JamDisplayState::Gray : JamDisplayState::Hidden;
}

void GameWorld::CheckLayerDisplayState() {
    for (int i = 0; i < std::ssize(_layers); ++i) _layers[i]->SetActive(GetLayerState(i) != JamDisplayState::Hidden);
    for (const auto& [id, jam] : _dicJamItems) jam->SetDisplayState(GetLayerState(jam->LayerId()));
    for (const auto& [id, screw] : _dicScrewItem) {
        const Ref<JamItem> jam = screw->GetConnectedJam();
        screw->SetDisplayState(GetLayerState(jam ? jam->LayerId() : screw->LayerId()));
    }
}

void GameWorld::OnLateUpdate() {
    if (_level && Camera::View() != _fittedView) BoardAdaption();
}

void GameWorld::BoardAdaption() {
    _fittedView = Camera::View();
    const float top = std::max(Camera::kDesignSize.y, Camera::kDesignSize.x / Camera::Aspect()) / 200;
    _stageArea->GetNode().SetLocalPosition({0, top});
    _holderArea->GetNode().SetLocalPosition({0, top - kHolderBelowBoxes});
    _jamFallParticleBounds->AlignScreenBottom();
    _trLayersRoot->SetScale(FittedScale());
}

// Each extent is measured from the middle of the screen. One that does not reach beyond it on its side, as the top of
// a board wholly below the middle, sets no limit.
float GameWorld::FittedScale() const {
    if (!_jamExtent) return kMaxScale;
    const Rect& extent = *_jamExtent;
    const float halfHeight = Camera::HalfHeight();
    const std::pair<float, float> roomAndReach[] = {
        {halfHeight * Camera::Aspect(), std::max(extent.max.x, std::abs(extent.min.x))},
        {halfHeight * kUpperShare, extent.max.y},
        {halfHeight - kBottomMargin, std::abs(extent.min.y)},
    };
    float scale = kMaxScale;
    for (const auto& [room, reach] : roomAndReach) {
        if (reach > 0) scale = std::min(scale, room / reach);
    }
    return std::max(scale, 0.f);
}

}  // namespace nuvora
