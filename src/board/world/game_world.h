/// The board: a stack of layers with their jams and screws, and above them the box row and the holder. One board serves
/// every level until the player goes home; each level is built into it anew.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "board/model/level_model.h"
#include "board/state/game_status.h"
#include "board/state/stage_state.h"
#include "board/world/jam_display_state.h"
#include "engine/scene/template.h"

namespace nuvora {

class DoubleStageArea;
class HolderArea;
class JamFallParticleBounds;
class JamItem;
class ScrewItem;
class SortingGroup;
class Texture;
class TickerSchedule;
class Timer;
struct ScrollingTickerModel;

/// Where a tapped screw goes: a box hole, else a holder slot, else nowhere.
struct ScrewTarget {
    StageHoleLocation location;
    int holderIndex = -1;
};

/// Why no uncovered screw can be taken, and the last of those screws.
struct BoardBlock {
    FailType failType = FailType::None;
    Ref<ScrewItem> screw;
};

class GameWorld final : public Component {
public:
    /// Layer i stands at depth `ZStart + i * ZOffset`, on the physics layer `LayerStart - i`.
    static constexpr float ZStart = 99;
    static constexpr float ZOffset = -1;
    static constexpr int LayerStart = 31;
    /// The physics layer that collides with nothing.
    static constexpr int kGhostLayer = 2;

    GameWorld();
    ~GameWorld() override;

    // Building.

    /// Replaces whatever it shows by the current level, which must be sound (`FindLevelDefect`).
    /// `around` are the pictures of the screen around the board, which its first paint draws as well; they are decoded
    /// first. `alsoPrefetch` are pictures that the level's end will draw; they are decoded after the board's.
    void InitLevel(std::vector<std::shared_ptr<Texture>> around = {},
                   std::vector<std::shared_ptr<Texture>> alsoPrefetch = {});
    void InitHolderAndStage();
    /// The top four layers that still hold jams show in colour and the next two in grey, unless the level says more.
    JamDisplayState GetLayerState(int layerIndex) const;
    void CheckLayerDisplayState();

    // What is still on the board, by id and in the order of its making.

    const OrderedMap<int, Ref<JamItem>>& DicJamItems() const { return _dicJamItems; }
    const OrderedMap<int, Ref<ScrewItem>>& DicScrewItem() const { return _dicScrewItem; }
    /// The ids of the screws that hold each jam.
    const OrderedMap<int, std::vector<int>>& DicJamScrew() const { return _dicJamScrew; }
    int LevelJamCount() const { return static_cast<int>(_dicJamItems.size()); }
    int LevelScrewCount() const { return static_cast<int>(_dicScrewItem.size()); }
    int ScrewsCountOnJams(int screwType) const;
    std::vector<Vec2> GetScrewItemsPos() const;

    // Play.

    /// False when there is no room for the screw.
    bool TryCollectScrew(const ScrewPtr& screw, const Ref<ScrewItem>& item);
    ScrewTarget FindTargetHoleForScrew(const ScrewModel& screw) const;
    /// Looks for a hole in a box that is still sliding in.
    bool TryFindMovingHoleForScrew(const ScrewModel& screw, StageHoleLocation& location) const;
    /// Takes the screw off the maps, and with its last screw the jam, which may bring up further layers.
    void OnScrewCollect(const Ref<ScrewItem>& item);
    /// An empty board wins after a while, should the boxes not have done so by then.
    void CheckNoScrewCondition();
    void OnGameComplete();
    BoardBlock CheckAllCannotClick() const;
    /// While set, every click on the user interface is dropped.
    void SetForbidOperation(bool isForbid) { _isForbidOperation = isForbid; }
    /// Removes the bombs that have gone off.
    void ReviveAllBombs();
    /// For a revive: opens the shutters and breaks the ice of the uncovered screws.
    void FreeUncoveredScrews();

    // The boxes and the holder.

    const Ref<DoubleStageArea>& StageArea() const { return _stageArea; }
    const Ref<HolderArea>& Holder() const { return _holderArea; }
    void AddScrewToStage(StageHoleLocation location, const ScrewPtr& screw, Vec2 startPos);
    void AddScrewToHolder(int index, const ScrewPtr& screw, Vec2 startPos);
    Ref<Node> GetHolderHoleTransform(int index) const;
    void AddNewHole(bool toHead, bool needAnim);
    void ClearScrewFromHolder(int index);
    bool GetCollectState(int index) const;
    /// Boxes move on their own and never hold up a tap.
    bool IsCurStageMoving() const { return false; }
    bool IsNextStageMoving() const { return false; }
    bool IsExtraStageMoving() const { return false; }
    void ChangeExtraStage() {}

    // These lift their part above the first level's guide.
    void HighlightLayers(bool highlight);
    void HighlightHolder(bool highlight);

    // Effects. They end with the level; a zero scale keeps the effect's own.

    void SpawnClickEffect(Vec2 position);
    Ref<Node> SpawnEffect(const Asset<Template>& effect, Vec2 position, Vec2 scale = Vec2(0));
    void AddEffect(const Ref<Node>& effect, Vec2 position, Vec2 scale = Vec2(0));

    // The ticker for an idle player.

    void StartCountScrollingTicker();
    void ResetScrollingTicker();
    void CloseScrollingTicker();
    void ShowScrollingTicker();
    void SetScrollingTickerState(bool isPause);
    int ShowScrollingTickerTimes() const;
    void ShowScrollingTickerImmed(const ScrollingTickerModel&) {}

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnFocusChanged(bool focused) override;
    void OnDestroy() override;

    void ClearAllLayerItems();
    void CreateLayers();
    void CreateLayer(const LayerModel& layer);
    void CreateJam(const JamPtr& jam, const LayerModel& layer, const Ref<Node>& parent);
    void CreateScrew(const ScrewPtr& screw, const LayerModel& layer, const Ref<Node>& parent);
    void CreateAttributes();
    void ProcessJamHole(JamItem& jam) const;
    void BoardAdaption();
    void PrefetchPictures(std::vector<std::shared_ptr<Texture>> textures,
                          std::vector<std::shared_ptr<Texture>> later) const;
    /// The largest scale at which the board keeps within its share of the screen.
    float FittedScale() const;

    void RemoveJam(const JamItem& jam);
    void CheckLayerJamsUponJamRemoved(const JamItem& jam);
    void OnJamDestroyed(const JamItem& jam);
    void OnFocusLost();
    void OnFocusRegained();

    Ref<Node> _trLayersRoot;
    Ref<SortingGroup> _sgLayers;
    Ref<Node> _trParticleRoot;
    Ref<JamFallParticleBounds> _jamFallParticleBounds;
    Ref<DoubleStageArea> _stageArea;
    Ref<HolderArea> _holderArea;

    LevelPtr _level;
    std::vector<Ref<Node>> _layers;
    OrderedMap<int, Ref<JamItem>> _dicJamItems;
    OrderedMap<int, Ref<ScrewItem>> _dicScrewItem;
    OrderedMap<int, std::vector<int>> _dicJamScrew;
    /// The jams left in each layer, bottom first. A layer leaves with its last jam; one that never had any stays.
    OrderedMap<int, int> _layerJamsCount;
    /// What the jams span at scale 1 in the frame of the layers (none without jams), and the view they were fitted to.
    std::optional<Rect> _jamExtent;
    Rect _fittedView;

    std::shared_ptr<Timer> _delayTimer;
    std::unique_ptr<TickerSchedule> _ticker;
    bool _isForbidOperation = false;
    /// The jams that go meanwhile have not been played.
    bool _clearing = false;
    bool _pausedByFocus = false;
    bool _lifeHeldBack = false;

    NV_COMPONENT(GameWorld, Component, _trLayersRoot, _sgLayers, _trParticleRoot, _jamFallParticleBounds, _stageArea,
                 _holderArea)
};

}  // namespace nuvora
