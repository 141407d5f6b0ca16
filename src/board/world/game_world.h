/// The board: the layers of jams and screws, with the box row and the holder above them.
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "board/state/game_status.h"
#include "board/state/stage_state.h"
#include "engine/scene/template.h"

namespace nuvora {

class DoubleStageArea;
class HolderArea;
class ScrewItem;
struct ScrewModel;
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

// TODO: only what the driver needs.
class GameWorld final : public Component {
public:
    void InitLevel() {}
    void InitHolderAndStage() {}
    const Ref<DoubleStageArea>& StageArea() const { return _stageArea; }
    const Ref<HolderArea>& Holder() const { return _holderArea; }
    const OrderedMap<int, Ref<ScrewItem>>& DicScrewItem() const { return _dicScrewItem; }
    const OrderedMap<int, std::vector<int>>& DicJamScrew() const { return _dicJamScrew; }
    int LevelJamCount() const { return 0; }
    int LevelScrewCount() const { return 0; }

    bool TryCollectScrew(const ScrewPtr&, const Ref<ScrewItem>&) { return false; }
    ScrewTarget FindTargetHoleForScrew(const ScrewModel&) const { return {}; }
    bool TryFindMovingHoleForScrew(const ScrewModel&, StageHoleLocation&) const { return false; }
    void OnScrewCollect(const Ref<ScrewItem>&) {}
    void AddScrewToStage(StageHoleLocation, const ScrewPtr&, Vec2 /*startPos*/) {}
    void AddScrewToHolder(int /*index*/, const ScrewPtr&, Vec2 /*startPos*/) {}
    void AddNewHole(bool /*toHead*/, bool /*needAnim*/) {}
    void CheckNoScrewCondition() {}
    void OnGameComplete() {}
    BoardBlock CheckAllCannotClick() const { return {}; }
    void SetForbidOperation(bool) {}
    void ReviveAllBombs() {}
    /// For a revive: opens the shutters and breaks the ice of the uncovered screws.
    void FreeUncoveredScrews() {}

    void HighlightLayers(bool) {}
    void HighlightHolder(bool) {}
    void SpawnClickEffect(Vec2 /*position*/) {}
    Ref<Node> SpawnEffect(const Asset<Template>&, Vec2 /*position*/, Vec2 /*scale*/) { return {}; }
    void AddEffect(const Ref<Node>&, Vec2 /*position*/, Vec2 /*scale*/) {}

    void StartCountScrollingTicker() {}
    void ResetScrollingTicker() {}
    void CloseScrollingTicker() {}
    void SetScrollingTickerState(bool /*isPause*/) {}
    void ShowScrollingTickerImmed(const ScrollingTickerModel&) {}

private:
    Ref<DoubleStageArea> _stageArea;
    Ref<HolderArea> _holderArea;
    OrderedMap<int, Ref<ScrewItem>> _dicScrewItem;
    OrderedMap<int, std::vector<int>> _dicJamScrew;
};

}  // namespace nuvora
