#include "board/flow/live_level.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/state/double_stage_area.h"
#include "board/state/game_state.h"
#include "board/state/stage_item.h"
#include "board/world/game_world.h"
#include "board/world/jam_item.h"
#include "board/world/screw_item.h"
#include "boxgen/screw_board.h"
#include "boxgen/stage_creation_strategy_by_game_board_v2.h"
#include "boxgen/stage_creation_strategy_by_game_board_v3.h"
#include "engine/physics/collider.h"
#include "engine/physics/polygon_collider.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"

namespace nuvora {
namespace {

class LiveHost final : public GameStateHost {
public:
    const NuvoraDiffCurve* DiffCurve() const override { return GameDataController::Instance().CurrentDiffCurve(); }

    bool IsStageInPlace(int stageId) const override {
        const Ref<StageItem> view = Driver().World()->StageArea()->FindStageItem(stageId);
        return view && view->ItemState() == StageItemState::StillInArea;
    }

    bool TrySendToStage(const ScrewPtr& screw) override { return Driver().TrySendToStage(screw, Vec2(0)); }
    void OnOutcomeDecided() override { Driver().SetForbidOperation(true); }
    void OnStatusChanged(GameStatus status) override { EventUtil::Trigger(Events::OnGameStateChanged, status); }

private:
    static GamePlayController& Driver() { return GamePlayController::Instance(); }
};

class LiveBoard final : public IScrewBoard {
public:
    explicit LiveBoard(Ref<GameWorld> world) : _world(std::move(world)) {}

    std::vector<BoardScrew> Screws() const override {
        std::vector<BoardScrew> screws;
        screws.reserve(_world->DicScrewItem().size());
        for (const auto& [id, item] : _world->DicScrewItem())
            screws.push_back({id, item->Model()->screw_id, item->CurrentDisplayState() == JamDisplayState::Color});
        return screws;
    }

    std::vector<ScrewCover> CoversOf(int screwId) const override {
        std::vector<ScrewCover> covers;
        for (const Ref<Collider>& collider : _world->DicScrewItem().at(screwId)->CheckOverlapedColliders())
            if (const std::optional<ScrewCover> cover = CoverBy(*collider)) covers.push_back(*cover);
        return covers;
    }

    std::vector<std::vector<ScrewCover>> CoversOfAll(const std::vector<int>& screwIds) const override {
        // The screw list searches in a straight line, which would cost a pass over it for every screw.
        std::vector<std::pair<int, const ScrewItem*>> items;
        items.reserve(_world->DicScrewItem().size());
        for (const auto& [id, item] : _world->DicScrewItem()) items.emplace_back(id, item.Get());
        std::ranges::stable_sort(items, {}, &std::pair<int, const ScrewItem*>::first);
        std::vector<CircleQuery> queries;
        queries.reserve(screwIds.size());
        for (int id : screwIds) {
            const auto found = std::ranges::lower_bound(items, id, {}, &std::pair<int, const ScrewItem*>::first);
            if (found == items.end() || found->first != id) throw std::out_of_range("no such screw");
            queries.push_back(found->second->CoverQuery());
        }
        // Between two decisions the board is often at rest: nothing that the answers depend on has changed.
        Physics::RecordOverlapState(_state);
        if (_asked && queries == _lastQueries && _state == _lastState) return _lastCovers;
        std::vector<std::vector<ScrewCover>> covers = CoversFor(queries);
        _asked = true;
        _lastQueries = std::move(queries);
        std::swap(_lastState, _state);
        _lastCovers = covers;
        return covers;
    }

    std::vector<int> ScrewsPinnedTo(int jamId) const override { return _world->DicJamScrew().ValueOr(jamId); }

private:
    static std::vector<std::vector<ScrewCover>> CoversFor(const std::vector<CircleQuery>& queries) {
        const std::vector<std::vector<Ref<Collider>>> found = Physics::OverlapCircles(queries);
        // Most colliders lie over several screws; what each stands for is asked once.
        std::vector<const Collider*> colliders;
        for (const std::vector<Ref<Collider>>& over : found)
            for (const Ref<Collider>& collider : over) colliders.push_back(collider.Get());
        std::ranges::sort(colliders);
        colliders.erase(std::ranges::unique(colliders).begin(), colliders.end());
        std::vector<std::optional<ScrewCover>> coverOf;
        coverOf.reserve(colliders.size());
        for (const Collider* collider : colliders) coverOf.push_back(CoverBy(*collider));
        std::vector<std::vector<ScrewCover>> covers;
        covers.reserve(queries.size());
        for (const std::vector<Ref<Collider>>& over : found) {
            std::vector<ScrewCover>& screwCovers = covers.emplace_back();
            screwCovers.reserve(over.size());
            for (const Ref<Collider>& collider : over) {
                const auto at = std::ranges::lower_bound(colliders, collider.Get()) - colliders.begin();
                if (const std::optional<ScrewCover>& cover = coverOf[at]) screwCovers.push_back(*cover);
            }
        }
        return covers;
    }

    /// The screw or jam that the collider belongs to, if any.
    static std::optional<ScrewCover> CoverBy(const Collider& collider) {
        const Node& node = collider.GetNode();
        const auto asScrew = [&]() -> std::optional<ScrewCover> {
            if (const auto screw = node.Get<ScrewItem>())
                return ScrewCover{ScrewCover::Kind::Screw, screw->Model()->id};
            return {};
        };
        const auto asJam = [&]() -> std::optional<ScrewCover> {
            if (const auto jam = node.Get<JamItem>()) return ScrewCover{ScrewCover::Kind::Jam, jam->Model()->id};
            return {};
        };
        // Planks have outlines and screws are round, so the likelier kind is asked first.
        const bool outlined = dynamic_cast<const PolygonCollider*>(&collider) != nullptr;
        std::optional<ScrewCover> cover = outlined ? asJam() : asScrew();
        if (!cover) cover = outlined ? asScrew() : asJam();
        return cover;
    }

    Ref<GameWorld> _world;
    // The last answer of `CoversOfAll` and what it was worked out from.
    mutable bool _asked = false;
    mutable std::vector<CircleQuery> _lastQueries;
    mutable OverlapState _lastState, _state;
    mutable std::vector<std::vector<ScrewCover>> _lastCovers;
};

std::unique_ptr<IStageCreationStrategy> CreateStrategy() {
    if (RemoteConfigCache::Live().misc_config.use_v3) return std::make_unique<StageCreationStrategyByGameBoardV3>();
    return std::make_unique<StageCreationStrategyByGameBoardV2>();
}

std::unique_ptr<GameState> CreateHostedState(LevelPtr level) {
    return std::make_unique<GameState>(std::move(level), true, std::make_unique<LiveHost>());
}

}  // namespace

std::unique_ptr<GameState> LiveLevel::CreateIdleState() { return CreateHostedState(std::make_shared<LevelModel>()); }

std::unique_ptr<GameState> LiveLevel::CreateState(LevelPtr level, const Ref<GameWorld>& world) {
    auto state = CreateHostedState(std::move(level));
    auto strategy = CreateStrategy();
    strategy->Init(*state, BoardOf(world));
    state->Init(std::move(strategy), DoubleStageArea::DefaultNormalStageCount);
    return state;
}

std::shared_ptr<const IScrewBoard> LiveLevel::BoardOf(const Ref<GameWorld>& world) {
    return std::make_shared<LiveBoard>(world);
}

}  // namespace nuvora
