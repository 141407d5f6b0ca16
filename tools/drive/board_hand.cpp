#include "drive/board_hand.h"

#include <algorithm>
#include <limits>

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/live_level.h"
#include "board/state/double_stage_area.h"
#include "board/state/game_state.h"
#include "board/state/screw_anim_item.h"
#include "board/state/stage_item.h"
#include "board/world/game_world.h"
#include "board/world/screw_item.h"
#include "boxgen/screw_dependency_graph.h"
#include "drive/session.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"

namespace nuvora {
namespace {

/// Time for a jam that has been let go to fall or swing out of the way.
constexpr double kFallTime = 1.2;
constexpr double kTapPause = 0.1;

GamePlayController& Driver() { return GamePlayController::Instance(); }
bool Over() { return Driver().Status() == GameStatus::Failed || Driver().Status() == GameStatus::Completed; }
bool TakesTaps() { return Driver().Status() == GameStatus::Ongoing && !Driver().IsForbidOperation(); }

bool Fits(const Ref<ScrewItem>& screw) {
    const ScrewModel& model = *screw->Model();
    return model.IsLeaderboardToken() || Driver().World()->FindTargetHoleForScrew(model).location.IsValid();
}

Ref<ScrewItem> TopmostThatFits(bool fits) {
    const std::vector<Ref<ScrewItem>> screws = BoardHand::FreeScrews();
    const auto found = std::find_if(screws.rbegin(), screws.rend(), [&](auto& screw) { return Fits(screw) == fits; });
    return found == screws.rend() ? nullptr : *found;
}

Ref<ScrewItem> Fitting() { return TopmostThatFits(true); }
Ref<ScrewItem> Spare() { return TopmostThatFits(false); }
Ref<ScrewItem> Any() { return Spare() ? Spare() : Fitting(); }
Ref<ScrewItem> Nothing() { return nullptr; }

/// A free screw over the wanted screw that has the fewest others over it.
Ref<ScrewItem> Digging() {
    const ScrewDependencyGraph graph(*LiveLevel::BoardOf(Driver().World()));
    Ref<ScrewItem> best = Spare();
    size_t fewest = std::numeric_limits<size_t>::max();
    for (const Ref<ScrewItem>& screw : BoardHand::FreeScrews()) {
        for (const ScrewDependencyGraphNode& node : graph.Nodes()) {
            const std::set<int>& over = node.GetAllDependencies();
            const bool wanted = Driver().CurrentGameState().AvailableHolesForScrew(node.ScrewType) > 0;
            if (!wanted || over.size() >= fewest || !over.contains(screw->Model()->id)) continue;
            best = screw;
            fewest = over.size();
        }
    }
    return best;
}

/// The full-screen button of the first level's guide, while that is explaining something.
Ref<Button> GuideMask() {
    const Ref<Node> guide = UIManager::Instance().GetPopupUI("UI/Guide/FirstLevelGuideView");
    return guide ? guide->GetInChildren<Button>(false) : Ref<Button>();
}

bool IsFlying(const Ref<ScrewAnimItem>& screw) {
    return screw->ItemState() == ScrewAnimItemState::MovingToHolder ||
           screw->ItemState() == ScrewAnimItemState::MovingToStage;
}

}  // namespace

std::vector<Ref<ScrewItem>> BoardHand::FreeScrews() {
    std::vector<Ref<ScrewItem>> screws = Driver().GetFirstGuideScrewItems();
    std::erase_if(screws, [](const Ref<ScrewItem>& screw) {
        return screw->CurrentDisplayState() != JamDisplayState::Color || !screw->CanClick() || !screw->CheckAttribute();
    });
    return screws;
}

bool BoardHand::AtRest() {
    if (!TakesTaps()) return false;
    const GameWorld& world = *Driver().World();
    const std::vector<StagePtr>& boxes = Driver().CurrentGameState().CurrentStages();
    return std::ranges::none_of(boxes, &StageState::AllFilled) &&
           world.StageArea()->GetStageItemsCount(StageItemState::MovingInToArea) == 0 &&
           std::ranges::none_of(world.GetNode().GetAllInChildren<ScrewAnimItem>(), IsFlying);
}

bool BoardHand::TakeFitting() { return Take(Fitting, Nothing); }
bool BoardHand::TakeSpare() { return Take(Nothing, Spare); }
bool BoardHand::TakeBest() { return Take(Fitting, Digging); }
bool BoardHand::TakeWorst() { return Take(Nothing, Any); }

bool BoardHand::Take(Choice atOnce, Choice atRest) {
    Ref<ScrewItem> screw;
    double rested = 0;
    _session.WaitUntil([&] {
        if (const Ref<Button> mask = GuideMask()) {
            if (mask->AcceptsInput()) _session.Tap(Vec2(0));
            return Over();
        }
        rested = AtRest() ? rested + Session::kFrameTime : 0;
        if (TakesTaps()) screw = atOnce();
        if (!screw && rested > kFallTime) screw = atRest();
        return screw || Over();
    });
    if (!screw) return false;
    _session.Tap(screw->GetNode().WorldPosition());
    _session.Wait(kTapPause);
    return true;
}

void StartLevel(Session& session, const LevelPtr& level) {
    ViewUtils::ClearPopupView();
    if (!Driver().IsInGame()) UIManager::Instance().ShowGameView();
    GameDataController::Instance().SetCurrentLevel(level);
    GameDataController::Instance().StartGame();
    Driver().StartGame("debug");
    session.Step(2);
}

}  // namespace nuvora
