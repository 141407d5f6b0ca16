/*
 * Folds requests with two flags, each meaning that an end-of-frame routine is already waiting. The
 * first request sets the flag and starts the routine, which clears the flag before its work, so a
 * request made during that work gets a routine of its own.
 */
#include "board/world/game_action_center.h"

#include <utility>

#include "engine/scene/register.h"
#include "foundation/core/save_data_helper.h"
#include "shell/home/popup_controller.h"

namespace nuvora {

NV_REGISTER(GameActionCenter)

void GameActionCenter::SaveGameDataAsync() {
    if (!std::exchange(_isSaving, true)) StartRoutine(this, SaveAtEndOfFrame());
}

void GameActionCenter::SaveGameDataSync() {
    SaveDataHelper::StoreData();
    OnGameDataSaved.Raise();
}

Routine GameActionCenter::SaveAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    _isSaving = false;
    SaveGameDataSync();
}

void GameActionCenter::Popup(Action action) {
    _popupCheckAction = std::move(action);
    if (std::exchange(_popup, true)) {
        RunPopupCheck();
    } else {
        StartRoutine(this, PopupAtEndOfFrame());
    }
}

Routine GameActionCenter::PopupAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    _popup = false;
    PopupController::Instance().TryToPopup();
    RunPopupCheck();
}

void GameActionCenter::RunPopupCheck() {
    // Emptied before the call, so an action that asks for another popup can store its successor.
    if (const Action check = std::exchange(_popupCheckAction, {})) check();
}

}  // namespace nuvora
