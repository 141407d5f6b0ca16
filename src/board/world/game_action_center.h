/// The hub of the typed in-level notifications. It also folds a frame's save requests into one write, and its
/// requests for home popups into one run.
#pragma once

#include <string>

#include "base/event.h"
#include "base/math.h"
#include "engine/scene/routine.h"
#include "foundation/core/component_singleton.h"

namespace nuvora {

class ScrewAnimItem;

class GameActionCenter final : public ComponentSingleton<GameActionCenter> {
public:
    /// The flying screw, and where in the world it is going.
    Event<const Ref<ScrewAnimItem>&, Vec2> OnScrewStartMoving;
    Event<const Ref<ScrewAnimItem>&> OnScrewMovedToTarget;
    Event<const Ref<ScrewAnimItem>&> OnScrewMovingCompleted;
    /// The layer and the screw's id.
    Event<int, int> OnScrewClicked;
    Event<int, int> OnScrewCollected;
    Event<int> OnChangeStage;
    /// Where on the screen the jam left it.
    Event<Vec2> OnJamFallScreenBottom;
    /// The level's name and index.
    Event<std::string, int> OnChangeLevel;
    /// The share of the level's boxes that are done.
    Event<float> OnGetCoinProgress;
    Event<> OnStageMoveOut;
    Event<> OnGameDataSaved;

    void ScrewStartMoving(const Ref<ScrewAnimItem>& item, Vec2 target) { OnScrewStartMoving.Raise(item, target); }
    void ScrewMovingToTarget(const Ref<ScrewAnimItem>& item) { OnScrewMovedToTarget.Raise(item); }
    void ScrewMovingCompleted(const Ref<ScrewAnimItem>& item) { OnScrewMovingCompleted.Raise(item); }
    void ScrewClicked(int layer, int id) { OnScrewClicked.Raise(layer, id); }
    void ScrewCollected(int layer, int id) { OnScrewCollected.Raise(layer, id); }
    void ChangeStage(int id) { OnChangeStage.Raise(id); }
    void JamFallScreenBottom(Vec2 position) { OnJamFallScreenBottom.Raise(position); }
    void ChangeLevel(const std::string& name, int index) { OnChangeLevel.Raise(name, index); }
    void GetCoinProgress(float percent) { OnGetCoinProgress.Raise(percent); }
    void StageMoveOut() { OnStageMoveOut.Raise(); }

    /// Stores once at the end of this frame, however often it is asked.
    void SaveGameDataAsync();
    void SaveGameDataSync();

    /// Runs the home popup queue at the end of this frame, and then the action. A further request in the same frame
    /// runs its own action at once and drops the earlier one.
    void Popup(Action action = {});

private:
    Routine SaveAtEndOfFrame();
    Routine PopupAtEndOfFrame();
    void RunPopupCheck();

    bool _isSaving = false;
    bool _popup = false;
    Action _popupCheckAction;

    NV_COMPONENT(GameActionCenter, Component)
};

}  // namespace nuvora
