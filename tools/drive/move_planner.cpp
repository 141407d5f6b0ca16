/*
 * Turns the running board into a map of which screw waits for which, and picks one screw from it.
 * The constructor records the free screws, the visible ones and their blockers, and AddTies adds
 * the blockers that come from attributes. Gather follows the map to the whole set of screws that a
 * move entails, Cost prices such a set in holder slots, and PlanFor grows one for a box's colour.
 * Obvious looks for moves that cost nothing, Digging works towards the cheapest box, and both
 * settle the choice among their candidates through MostUseful.
 */
#include "drive/move_planner.h"

#include <algorithm>
#include <optional>

#include "base/strings.h"
#include "board/attributes/bomb_attribute.h"
#include "board/attributes/ice_attribute.h"
#include "board/attributes/key_attribute.h"
#include "board/attributes/shutter_attribute.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/live_level.h"
#include "board/state/game_state.h"
#include "board/world/game_world.h"
#include "board/world/screw_item.h"
#include "boxgen/screw_dependency_graph.h"
#include "drive/board_hand.h"
#include "platform/random.h"
#include "platform/time.h"

namespace nuvora {
namespace {

// A bomb with this count or less is taken at once, even if no box has room for it.
constexpr int kUrgentFuse = 2;
/// In holder slots. A held screw leaves sooner in the company of its own colour.
constexpr float kNewColourCost = 0.2f;
// Added for each iced screw that can't be clicked yet. It is less than a slot, so waiting for ice
// is cheaper than holding one more screw.
constexpr float kWaitingCost = 0.7f;
// Charged once for a box, however many of its screws are out of sight.
constexpr float kUnseenScrewCost = 1;

GamePlayController& Driver() { return GamePlayController::Instance(); }
const GameState& State() { return Driver().CurrentGameState(); }
int IdOf(const Ref<ScrewItem>& screw) { return screw->Model()->id; }
int TypeOf(const Ref<ScrewItem>& screw) { return screw->Model()->screw_id; }

}  // namespace

MovePlanner::MovePlanner() : _free(BoardHand::FreeScrews()) {
    const ScrewDependencyGraph graph(*LiveLevel::BoardOf(Driver().World()));
    for (const ScrewDependencyGraphNode& node : graph.Nodes()) {
        // Hidden screws stay out of the map. Their ids may still turn up as blockers, and Gather
        // passes over those.
        if (!node.Visible) continue;
        _seen[node.Screw] = Driver().World()->DicScrewItem().at(node.Screw);
        for (const ScrewDependencyGraphNode* over : node.DirectDependencies) _blockers[node.Screw].insert(over->Screw);
    }
    // This needs a loop of its own, since a tie can point to any visible screw and _seen must be
    // complete by then.
    for (const auto& [id, screw] : _seen) AddTies(*screw);
}

void MovePlanner::AddTies(const ScrewItem& screw) {
    const int id = screw.Model()->id;
    for (const auto& [kind, parameter] : screw.Model()->screw_attributes) {
        for (const auto& [otherId, other] : _seen) {
            // The parameter is a list of ids, compared item by item: "12,3" names 12 and 3, but
            // not 1.
            const bool named = std::ranges::count(Split(parameter, ','), std::to_string(otherId)) > 0;
            // A closed lock waits for all the visible keys on its own layer or on one with a
            // higher id.
            const bool opens = kind == ScrewAttribute::Lock && !screw.CheckAttribute() &&
                               other->GetAttribute<KeyAttribute>() && other->LayerId() >= screw.LayerId();
            if (opens || (named && (kind == ScrewAttribute::Chain || kind == ScrewAttribute::Line)))
                _blockers[id].insert(otherId);
            // Screws on a line block each other, which makes a circle in the map.
            if (named && kind == ScrewAttribute::Line) _blockers[otherId].insert(id);
        }
    }
}

void MovePlanner::Gather(int id, Ids& screws) const {
    // An id that is already in the set is not followed again. This ends circles, and it relies on
    // the set holding the blockers of its members, as the sets from earlier calls do.
    if (!_seen.contains(id) || !screws.insert(id).second || !_blockers.contains(id)) return;
    for (const int blocker : _blockers.at(id)) Gather(blocker, screws);
}

float MovePlanner::Cost(const Ids& screws) const {
    std::map<int, int> counts;
    float cost = 0;
    for (const int id : screws) {
        const Ref<ScrewItem>& screw = _seen.at(id);
        if (!screw->Model()->IsLeaderboardToken()) ++counts[TypeOf(screw)];
        if (const auto ice = screw->GetAttribute<IceAttribute>(); ice && !ice->CanClick()) cost += kWaitingCost;
    }
    for (const auto& [type, count] : counts) {
        // Each colour is cut off at zero, so spare holes of one don't pay for another. Four screws
        // with three holes leave one held: 1.2 if the holder has none of that colour, else 1.
        const int held = std::max(0, count - State().AvailableHolesForScrew(type));
        cost += static_cast<float>(held) + (held > 0 && State().ScrewsCountInHolder(type) == 0 ? kNewColourCost : 0);
    }
    return cost;
}

/// The cheapest screws of the type, one after another. If too few show, the top layer must go to bring up another.
MovePlanner::Ids MovePlanner::PlanFor(int type, int holes) const {
    Ids plan;
    while (std::ranges::count_if(plan, [&](int id) { return TypeOf(_seen.at(id)) == type; }) < holes) {
        std::vector<Ids> ways;
        for (const auto& [id, screw] : _seen) {
            // Each way starts from the plan so far, so blockers shared with earlier screws are not
            // paid for twice. As the screw is new to the plan, every round makes it larger and the
            // loop ends.
            if (TypeOf(screw) == type && !plan.contains(id)) Gather(id, ways.emplace_back(plan));
        }
        // The plan may thus come back with too few screws of the type, which Digging checks for.
        if (ways.empty()) break;
        plan = *std::ranges::min_element(ways, {}, [&](const Ids& way) { return Cost(way); });
    }
    return plan;
}

/// How much nearer the screw's going brings others to the light, and its layer to its end.
float MovePlanner::Usefulness(const Ref<ScrewItem>& screw) const {
    const auto onPlank = Driver().World()->DicJamScrew().ValueOr(screw->Model()->connect_jam_id).size();
    // The last screw of a plank gives 2 and one of four gives 0.5. The lower bound keeps a screw
    // without a plank entry from dividing by zero.
    float usefulness = 2 / std::max(static_cast<float>(onPlank), 1.f) + 0.5f * static_cast<float>(screw->LayerId());
    for (const auto& [id, blockers] : _blockers) {
        // A sole blocker earns 1 for the screw beneath, one of two earns 0.5.
        if (blockers.contains(IdOf(screw))) usefulness += 1 / static_cast<float>(blockers.size());
    }
    if (screw->GetAttribute<BombAttribute>()) usefulness += 10;
    if (screw->GetAttribute<ShutterAttribute>()) usefulness += 2;
    // A whim settles near ties, so that a second attempt does not repeat the first.
    usefulness += static_cast<float>(RandomGenerator(int64_t{Time::Frame()} << 16 | IdOf(screw)).NextDouble()) / 2;
    return usefulness + static_cast<float>(State().ScrewsCountInHolder(TypeOf(screw)));
}

// Null for an empty list. The whim depends only on the frame and the id, so a screw keeps its
// score while the maximum is sought.
Ref<ScrewItem> MovePlanner::MostUseful(const std::vector<Ref<ScrewItem>>& screws) const {
    return screws.empty() ? nullptr
                          : std::ranges::max(screws, {}, [&](const auto& screw) { return Usefulness(screw); });
}

Ref<ScrewItem> MovePlanner::Obvious() const {
    std::vector<Ref<ScrewItem>> fitting;
    for (const Ref<ScrewItem>& screw : _free) {
        if (const auto bomb = screw->GetAttribute<BombAttribute>(); bomb && bomb->Counter() <= kUrgentFuse)
            return screw;
        Ids taken;
        // The set includes partners on a line, so a screw that fits is still refused if its
        // partner would have to be held.
        Gather(IdOf(screw), taken);
        if (BoardHand::Fits(screw) && Cost(taken) == 0) fitting.push_back(screw);
    }
    return MostUseful(fitting);
}

Ref<ScrewItem> MovePlanner::Digging() const {
    const auto layerOf = [](const auto& entry) { return entry.second->LayerId(); };
    // These stay the candidates if no box has a plan that a free screw can advance.
    std::vector<Ref<ScrewItem>> best = _free;
    std::optional<float> leastCost;
    for (const StagePtr& box : State().CurrentStages()) {
        Ids plan = PlanFor(box->ScrewType(), box->AvailableHoles());
        const auto found =
            std::ranges::count_if(plan, [&](int id) { return TypeOf(_seen.at(id)) == box->ScrewType(); });
        const bool unseen = found < box->AvailableHoles();
        for (const auto& entry : _seen) {
            // The whole visible layer with the highest id joins the plan, along with all that
            // blocks it.
            if (unseen && layerOf(entry) == layerOf(*std::ranges::max_element(_seen, {}, layerOf)))
                Gather(entry.first, plan);
        }
        const float cost = Cost(plan) + (unseen ? kUnseenScrewCost : 0);
        std::vector<Ref<ScrewItem>> moves = _free;
        std::erase_if(moves, [&](const Ref<ScrewItem>& screw) { return !plan.contains(IdOf(screw)); });
        // A plan without a free screw can't be started now. On equal cost the earlier box stays.
        if (moves.empty() || (leastCost && cost >= leastCost)) continue;
        best = moves;
        leastCost = cost;
    }
    return MostUseful(best);
}

}  // namespace nuvora
