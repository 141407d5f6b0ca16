/// A board of plain data, and a level played on it without views.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "board/data/level_config.h"
#include "board/state/game_state.h"
#include "boxgen/screw_board.h"
#include "boxgen/stage_creation_strategy_by_game_board.h"

namespace nuvora {

struct PlainBoard final : IScrewBoard {
    std::vector<BoardScrew> screws;
    std::map<int, std::vector<ScrewCover>> covers;
    std::map<int, std::vector<int>> pins;

    /// Adds a screw under the given jams and returns its id.
    int Add(int type, const std::vector<int>& underJams = {}, bool visible = true) {
        const int id = _nextId++;
        screws.push_back({id, type, visible});
        for (int jam : underJams) covers[id].push_back({ScrewCover::Kind::Jam, jam});
        return id;
    }

    /// Adds a jam held by screws of the given types.
    void AddJam(int jam, const std::vector<int>& types, const std::vector<int>& underJams = {}) {
        for (int type : types) pins[jam].push_back(Add(type, underJams));
    }

    /// A jam drops out of the way as soon as its last screw is taken.
    void Take(int id) {
        std::erase_if(screws, [&](const BoardScrew& screw) { return screw.id == id; });
        for (auto& [jam, held] : pins) std::erase(held, id);
        for (auto& [screw, over] : covers)
            std::erase_if(over, [&](const ScrewCover& cover) { return ScrewsPinnedTo(cover.id).empty(); });
    }

    std::vector<BoardScrew> Screws() const override { return screws; }
    std::vector<ScrewCover> CoversOf(int screwId) const override {
        return covers.contains(screwId) ? covers.at(screwId) : std::vector<ScrewCover>{};
    }
    std::vector<int> ScrewsPinnedTo(int jamId) const override {
        return pins.contains(jamId) ? pins.at(jamId) : std::vector<int>{};
    }

private:
    int _nextId = 0;
};

inline ScrewPtr ScrewOfType(int type) { return StageModel::CreateEmptyStage(type, 1).screw_list.front(); }

/// A level whose screws are those on `board` and in `holder`, with a bound generator.
template <class Generator>
struct PlainLevel {
    std::shared_ptr<PlainBoard> board;
    GameState state;
    Generator* generator;

    explicit PlainLevel(const PlainBoard& start = {}, const std::vector<int>& holder = {}, int boxes = 0,
                        std::unique_ptr<GameStateHost> host = std::make_unique<GameStateHost>())
        : board(std::make_shared<PlainBoard>(start)), state(std::make_shared<LevelModel>(), true, std::move(host)) {
        auto& all = state.Level()->layer_list.emplace_back().screw_list;
        for (const BoardScrew& screw : start.screws) all.push_back(ScrewOfType(screw.type));
        for (int type : holder) state.PutScrewIntoHolder(all.emplace_back(ScrewOfType(type)));
        auto owned = std::make_unique<Generator>();
        generator = owned.get();
        generator->Init(state, board);
        state.Init(std::move(owned), boxes);
    }

    /// Moves a screw from the board into a current box; false if none wants it.
    bool Collect(BoardScrew screw) {
        const ScrewPtr model = ScrewOfType(screw.type);
        const StageHoleLocation hole = state.FindHoleInAllStagesForScrew(*model);
        if (!hole.IsValid()) return false;
        board->Take(screw.id);
        state.CollectScrew(hole, model);
        return true;
    }

    /// Replaces full boxes by waiting ones, as the box area does.
    void AdvanceBoxes() {
        for (size_t i = 0; i < state.CurrentStages().size();) {
            const StagePtr stage = state.CurrentStages()[i];
            if (stage->AllFilled()) {
                state.RemoveCurrentStage(stage->StageId);
                state.MoveWaitingStageToCurrent();
            } else {
                ++i;
            }
        }
    }
};

}  // namespace nuvora
