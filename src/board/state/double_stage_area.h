/// The row of boxes, and their whole life on screen: a box fills, closes, rises away, and the next slides into its
/// place. Several boxes may be at different steps at once; each step belongs to its box and ends with it.
#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "board/state/stage_state.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {

class AdStageItem;
class StageItem;
class Template;
enum class StageItemState;

class DoubleStageArea final : public Component {
public:
    /// Places in the row, and how many of them start with a box; the rest start locked.
    static constexpr int InitialStageCount = 4;
    static constexpr int DefaultNormalStageCount = 2;

    Event<const Ref<StageItem>&> OnStageMoveToCurrentComplete;

    /// Builds the row for the driver's running level.
    void Init();
    /// Removes the boxes at once, and with them whatever they had still to do.
    void ClearStageItems();

    /// The one way a screw enters a box: the rules take it, then it flies from the world position `startPos`.
    void AddScrew(StageHoleLocation location, const ScrewPtr& screw, Vec2 startPos);
    /// Turns the ad box of that index into a box, unless the level has no more to give.
    void UnlockVideoStageItem(int adIndex, Vec2 localPos);

    Ref<StageItem> FindStageItem(int stageId) const;
    Ref<StageItem> GetStageItemByIndex(int index) const;
    /// The box's place, or -1.
    int GetCurrentStageItemsIndex(int stageId) const;
    int GetStageItemsCount(StageItemState state) const;
    /// The ad boxes that are still locked.
    std::vector<Ref<AdStageItem>> GetValidVideoStageItems() const;
    /// Every box of the level has been filled and has left.
    bool CheckGameComplete() const;

private:
    Ref<StageItem> CreateStageItem(const StagePtr& stage, int place);
    void CreateAdStageItem(int index);
    void OnStageFull(const Ref<StageItem>& view);
    void CloseStage(const Ref<StageItem>& view);
    void ReplaceStage(const Ref<StageItem>& view);
    void TweenStageOut(const Ref<StageItem>& view);
    void OnStageGone(const Ref<StageItem>& view);
    void CheckNewStage(float targetX, int place);
    void StageOutWithoutAnim(int stageId);
    void TweenStageToCurrent(const Ref<StageItem>& view, float targetX);
    void TweenVideoStageCurrent(const Ref<StageItem>& view);
    void OnStageArrived(const Ref<StageItem>& view);
    int RemainingCount() const;
    void CloseUpRow();

    Asset<Template> _stageAnimArea;
    Asset<Template> _stageTemplate;
    Asset<Template> _adStageTemplate;

    /// By place. A new box takes the place of the one that left.
    std::map<int, Ref<StageItem>> _currentStageItems;
    std::vector<Ref<AdStageItem>> _adStageItems;
    /// The ids of the boxes that have left, in that order.
    std::vector<int> _completedStages;

    NV_COMPONENT(DoubleStageArea, Component, _stageAnimArea, _stageTemplate, _adStageTemplate)
};

}  // namespace nuvora
