/*
 * Wires the two buttons: revive goes to the inherited ReviveByAd, while close reports the click,
 * closes this popup and then opens LevelFailedView in its place.
 */
#include "shell/level_popups/level_failed_life_view.h"

#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {

NV_REGISTER(LevelFailedLifeView)

void LevelFailedLifeView::AddButtonListener() {
    _btnRevive->Clicked.Add(this, &LevelFailedLifeView::ReviveByAd);
    _btnClose->Clicked.Add(this, &LevelFailedLifeView::OnCloseClicked);
}

void LevelFailedLifeView::OnCloseClicked() {
    ClickPage("close", "success", viewName);
    Close([] { UIManager::Instance().OpenUI("UI/Level/LevelFailedView"); });
}

}  // namespace nuvora
