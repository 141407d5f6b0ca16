// The wheel, the calendar and the quests.

#include <algorithm>

#include "board/data/player_data_controller.h"
#include "drive/command.h"
#include "drive/sight.h"
#include "economy/daily/daily_quest_controller.h"
#include "economy/daily/daily_spin_controller.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "foundation/ui/ui_manager.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_view.h"

namespace nuvora {
namespace {

// `quest-goal TYPE 3` sends one event with the amount 3, not three events. Without a number the
// amount is 1.
const Command kQuestGoal("quest-goal", [](Session& session, const Outline& line) {
    const auto type = ParseEnum<DailyQuestType>(line.Word(1));
    if (!type) line.Fail("there is no such kind of quest");
    EventUtil::Trigger(Events::OnDailyQuestGetGoal, static_cast<int>(*type), RoundToInt(NumberAt(line, 2, 1)));
    session.Step();
});

/// Whether the reward popup shows what stands under the wheel's pointer.
bool PrizeIsUnderPointer() {
    // Both the wheel and the reward popup must be on screen, since `at(0)` throws on an empty
    // result.
    std::vector<Ref<Node>> slots = Sight::Find("DailySpinView").at(0)->Find("Wheel")->Children();
    // The pointer is taken to be at the top of the wheel, so the slot under it is the one whose
    // prize stands highest. It has to be the world position, because a turn of the wheel leaves
    // the slots' local positions as they are.
    const auto height = [](const Ref<Node>& slot) { return slot->Find("Prize")->WorldPosition().y; };
    const Ref<Node> top = std::ranges::max(slots, {}, height);
    const Ref<Node> paid = Sight::Find("ShowSingleRewardView").at(0)->Find("Reward");
    const auto icon = [](const Ref<Node>& prize) { return prize->Find("Icon")->Get<Image>()->GetSprite(); };
    const auto count = [](const Ref<Node>& prize) { return prize->Find("Count")->Get<Text>()->GetText(); };
    // Compares the sprite and the exact text of the count. Two slots with the same prize can't be
    // told apart here.
    return icon(top) == icon(paid) && count(top) == count(paid);
}

/// Whether the home screen's counter shows the balance and is back in its place, where its button works.
bool CounterIsSettled() {
    const Node& counter = UIManager::Instance().GetHomeView()->GetCoinPanel()->GetNode();
    // The text must be the bare digits: a balance of 1000 shown as "1,000" would not count as
    // settled.
    return counter.Find("CoinNum")->Get<Text>()->GetText() == std::to_string(PlayerDataController::Instance().Coin()) &&
           counter.GetInChildren<Button>()->Interactable();
}

// Nothing reads this array. It exists for its constructors, each of which registers a probe.
const Probe kProbes[] = {
    {"spins", [] { return DailySpinController::Instance().CurSpinCount(); }},
    {"prize-under-pointer", PrizeIsUnderPointer},
    {"quest-day", [] { return DailyQuestController::Instance().DailyQuestDay(); }},
    {"counter-settled", CounterIsSettled},
};

}  // namespace

}  // namespace nuvora
