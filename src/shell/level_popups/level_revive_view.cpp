/*
 * Extends the coin revive popup with a revive by ad and a fuller price label.
 */
#include "shell/level_popups/level_revive_view.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localization_controller.h"

namespace nuvora {

NV_REGISTER(LevelReviveView)

void LevelReviveView::InitView() {
    LevelRetryView::InitView();
    // Replaces the bare number that the base set-up wrote, so it must come after it. At a price of
    // 250 the label ends in "250".
    _txtRevivePrice->SetText(fmt::format("{} <sprite=3> {}", Localize("Revive"), revivePrice));
    viewName = "level_revive";
}

void LevelReviveView::AddButtonListener() {
    LevelRetryView::AddButtonListener();
    _freeReviveBtn->Clicked.Add(this, &LevelReviveView::ReviveByAd);
}

}  // namespace nuvora
