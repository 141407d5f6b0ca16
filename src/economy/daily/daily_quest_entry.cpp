/*
 * Ties the home button to the quest controller: Init starts the cycle, each update shows the red
 * dot while a quest or the chest can be claimed, and a click opens the popup.
 */
#include "economy/daily/daily_quest_entry.h"

#include "economy/daily/daily_quest_controller.h"
#include "economy/daily/daily_quest_view.h"
#include "engine/scene/register.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {

NV_REGISTER(DailyQuestEntry)

bool DailyQuestEntry::IsUnlocked() const { return DailyQuestController::Instance().IsDailyQuestToUnLock(); }

void DailyQuestEntry::Init() { DailyQuestController::Instance().InitData(); }

void DailyQuestEntry::OnUpdate() { _redTip->SetActive(DailyQuestController::Instance().CanClaimDailyQuest()); }

void DailyQuestEntry::OnButtonClicked() { UIManager::Instance().OpenUI(DailyQuestView::kPath); }

}  // namespace nuvora
