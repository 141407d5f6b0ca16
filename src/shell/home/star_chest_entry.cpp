/*
 * Draws the chest's bar from the player's wins whenever the button is enabled, so it is current on
 * return, and opens the chest popup on a click.
 */
#include "shell/home/star_chest_entry.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/ui/ui_manager.h"
#include "shell/home/star_chest_controller.h"

namespace nuvora {
namespace {

constexpr Vec2 kBarSize{161, 39};

}  // namespace

NV_REGISTER(StarChestEntry)

void StarChestEntry::OnEnable() {
    StarChestController::Instance().PlayersProgress().Draw(*_rtfProgress, kBarSize, *_tmpProgress);
}

void StarChestEntry::OnButtonClicked() { UIManager::Instance().OpenUI("UI/StarChest/StarChestView"); }

}  // namespace nuvora
