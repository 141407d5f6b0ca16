#include "board/flow/live_level.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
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

/// The node's first component of a kind that nothing derives from: what `Node::FindRaw` finds, told by its type rather
/// than by a cast of each component.
template <class T>
const T* FindOfKind(const Node& node) {
    static_assert(std::is_final_v<T>);
    for (const std::unique_ptr<Component>& component : node.RawComponents())
        if (component && typeid(*component) == typeid(T)) return static_cast<const T*>(component.get());
    return nullptr;
}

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
        ScrewsInto(screws);
        return screws;
    }

    void ScrewsInto(std::vector<BoardScrew>& screws) const override {
        screws.clear();
        screws.reserve(_world->DicScrewItem().size());
        for (const auto& [id, item] : _world->DicScrewItem())
            screws.push_back({id, item->Model()->screw_id, item->CurrentDisplayState() == JamDisplayState::Color});
    }

    std::vector<ScrewCover> CoversOf(int screwId) const override {
        std::vector<ScrewCover> covers;
        for (const Ref<Collider>& collider : _world->DicScrewItem().at(screwId)->CheckOverlapedColliders())
            if (const std::optional<ScrewCover> cover = CoverBy(*collider)) covers.push_back(*cover);
        return covers;
    }

    void CoversOfAll(const std::vector<int>& screwIds, std::vector<std::vector<ScrewCover>>& covers) const override {
        // The screw list searches in a straight line, which would cost a pass over it for every screw. The ids come in
        // its order as a rule, so each search starts where the last one ended.
        const auto& screws = _world->DicScrewItem();
        const auto idIs = [](int id) { return [id](const auto& entry) { return entry.first == id; }; };
        _queries.clear();
        _queries.reserve(screwIds.size());
        auto next = screws.begin();
        for (int id : screwIds) {
            auto found = std::find_if(next, screws.end(), idIs(id));
            if (found == screws.end()) {
                found = std::find_if(screws.begin(), next, idIs(id));
                if (found == next) throw std::out_of_range("no such screw");
            }
            _queries.push_back(found->second->CoverQuery());
            next = found + 1;
        }
        // Between two decisions the board is often at rest: nothing that the answers depend on has changed.
        Physics::RecordOverlapState(_state);
        if (!_asked || _queries != _lastQueries || _state != _lastState) {
            CoversFor(_queries, _lastCovers);
            _asked = true;
            std::swap(_lastQueries, _queries);
            std::swap(_lastState, _state);
        }
        covers.resize(_lastCovers.size());
        for (size_t i = 0; i < covers.size(); ++i) covers[i].assign(_lastCovers[i].begin(), _lastCovers[i].end());
    }

    std::vector<int> ScrewsPinnedTo(int jamId) const override { return _world->DicJamScrew().ValueOr(jamId); }

    void ScrewsPinnedToAll(const std::vector<int>& jamIds, std::vector<std::vector<int>>& pinned) const override {
        // The jam list searches in a straight line too.
        _jamsById.clear();
        _jamsById.reserve(_world->DicJamScrew().size());
        for (const auto& [id, screws] : _world->DicJamScrew()) _jamsById.emplace_back(id, &screws);
        std::ranges::sort(_jamsById, {}, &JamEntry::first);
        pinned.resize(jamIds.size());
        for (size_t i = 0; i < jamIds.size(); ++i) {
            const auto found = std::ranges::lower_bound(_jamsById, jamIds[i], {}, &JamEntry::first);
            if (found == _jamsById.end() || found->first != jamIds[i])
                pinned[i].clear();
            else
                pinned[i].assign(found->second->begin(), found->second->end());
        }
    }

private:
    void CoversFor(const std::vector<CircleQuery>& queries, std::vector<std::vector<ScrewCover>>& covers) const {
        Physics::OverlapCircles(queries, _state, _answers);
        // Most colliders lie over several screws; what each stands for is asked once, and kept with whether it has been
        // in one list, so that a collider's answer is a single look.
        _coverOf.assign(_answers.colliders.size(), {});
        covers.resize(queries.size());
        for (size_t i = 0; i < queries.size(); ++i) {
            std::vector<ScrewCover>& over = covers[i];
            over.clear();
            for (uint32_t j = _answers.start[i]; j < _answers.start[i + 1]; ++j) {
                KnownCover& known = _coverOf[_answers.found[j]];
                if (!known.asked) known = Ask(*_answers.colliders[_answers.found[j]]);
                if (known.any) over.push_back(known.cover);
            }
        }
    }

    /// What a collider stands for, once asked.
    struct KnownCover {
        ScrewCover cover;
        bool asked = false;
        bool any = false;
    };

    static KnownCover Ask(const Collider& collider) {
        const std::optional<ScrewCover> cover = CoverBy(collider);
        return {cover.value_or(ScrewCover{}), true, cover.has_value()};
    }

    /// The screw or jam that the collider belongs to, if any.
    static std::optional<ScrewCover> CoverBy(const Collider& collider) {
        const Node& node = collider.GetNode();
        const auto asScrew = [&]() -> std::optional<ScrewCover> {
            if (const ScrewItem* screw = FindOfKind<ScrewItem>(node))
                return ScrewCover{ScrewCover::Kind::Screw, screw->Model()->id};
            return {};
        };
        const auto asJam = [&]() -> std::optional<ScrewCover> {
            if (const JamItem* jam = FindOfKind<JamItem>(node))
                return ScrewCover{ScrewCover::Kind::Jam, jam->Model()->id};
            return {};
        };
        // Planks have outlines and screws are round, so the likelier kind is asked first. No kind derives from an
        // outlined collider, so its type says as much as a cast, for less.
        static_assert(std::is_final_v<PolygonCollider>);
        const bool outlined = typeid(collider) == typeid(PolygonCollider);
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
    // Storage that each query reuses.
    mutable std::vector<CircleQuery> _queries;
    using JamEntry = std::pair<int, const std::vector<int>*>;
    mutable std::vector<JamEntry> _jamsById;
    mutable CircleAnswers _answers;
    mutable std::vector<KnownCover> _coverOf;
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
