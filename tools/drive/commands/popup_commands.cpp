// The popups and flights that ordinary play seldom or never reaches.

#include "board/data/common_reward.h"
#include "board/data/game_data_controller.h"
#include "drive/command.h"
#include "drive/sight.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "shell/level_popups/lose_life_retry_view.h"
#include "shell/rewards/show_rewards_view.h"

namespace nuvora {
namespace {

using Fly = FlyAnimationManager;

// Brings up popups, reward flights and animation clips directly, without playing up to them.
// Flights are looked up by name in a table and run between two fixed points, while the other
// commands open a view or act on one found on screen. Each command steps the session once, so that
// what it started is under way when the next line runs.
constexpr Vec2 kFrom{1, -3};
constexpr Vec2 kTo{-3.5f, 7};

// The count is unused and is there to match the function type of the flight table.
void FlyTicker(int) {
    Tween move;
    Fly::PlayScrollingTickerAnimation(*GameDataController::Instance().GetScrollingTickerModel(true), kFrom, {}, move);
}

// The lambdas capture nothing, so they convert to plain function pointers. Several flights ignore
// the count, and "tile" needs a RewardItem on screen, because it flies the first one found.
const std::map<std::string, void (*)(int count)> kFlights = {
    {"coins", [](int count) { Fly::PlayLevelCompleteFlyCoinAnimation(count, kFrom, kTo); }},
    {"hearts", [](int count) { Fly::PlayRefillLifeFlyHeartAnimation(count, kFrom, kTo); }},
    {"tool", [](int) { Fly::PlayBuyToolFlyAnimation(EnumRewardItem::Hole, kFrom, kTo); }},
    {"tile", [](int) { Fly::PlayCommonFlyAnimation(Sight::Find("RewardItem").at(0), kFrom); }},
    {"magnet", [](int) { Fly::PlayUseMagnetAnimation({}, {}); }},
    {"token", [](int) { Fly::PlayLeaderboardTokenFlyAnimation(kFrom, kTo); }},
    {"stars", [](int count) { Fly::PlayTokenLeaderboardGetGoalAnimation(kFrom, kTo, count, {}); }},
    {"amount", [](int count) { Fly::PlayTokenLeaderboardGetGoalAnimation(kFrom, count, {}); }},
    {"ticker", FlyTicker},
};

const Command kFly("fly", [](Session& session, const Outline& line) {
    // Checked first, so that a wrong name fails the line with a message instead of an exception
    // from at().
    if (!kFlights.contains(line.Word(1))) line.Fail("nothing flies by the name '" + line.Word(1) + "'");
    // The count is the optional second word, 1 if left out.
    kFlights.at(line.Word(1))(RoundToInt(NumberAt(line, 2, 1)));
    session.Step();
});

const Command kInstead("instead", [](Session& session, const Outline& line) {
    // Clears open popups first, so that the new view takes their place instead of joining them.
    ViewUtils::ClearPopupView();
    const Ref<Node> view = UIManager::Instance().OpenUI(line.Word(1));
    // Meant for a view that has a LoseLifeRetryView; other views should be opened without
    // can-retry.
    if (line.Get("can-retry", false)) view->Get<LoseLifeRetryView>()->Init(true);
    session.Step();
});

const Command kClip("clip", [](Session& session, const Outline& line) {
    // Acts on the first match, which must exist and carry an Animator; the second word names the
    // clip.
    Sight::Find(line.Word(1)).at(0)->Get<Animator>()->Play(line.Word(2));
    session.Step();
});

const Command kClipEvent("clip-event", [](Session& session, const Outline& line) {
    const Ref<PopUpBaseView> view = Sight::Find(line.Word(1)).at(0)->Get<PopUpBaseView>();
    // Looks the method up by name in the view's type information, so a script can set off a clip's
    // event without playing the clip.
    const ComponentType::Method* method = view->Type().FindMethod(line.Word(2));
    if (!method) line.Fail("the popup has no method '" + line.Word(2) + "'");
    method->call(*view, nullptr);
    session.Step();
});

const Command kShowRewards("show-rewards", [](Session& session, const Outline& line) {
    ShowRewardsView::Show(line.Get<std::vector<CommonReward>>("rewards"));
    session.Step();
});

const Command kTip("tip", [](Session& session, const Outline& line) {
    UIManager::Instance().ShowTipDialog(line.Word(1));
    session.Step();
});

}  // namespace
}  // namespace nuvora
