// Small boards written inside a script, and what a script may want to know of a board.

#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "board/world/game_world.h"
#include "board/world/jam_item.h"
#include "board/world/screw_item.h"
#include "drive/board_hand.h"
#include "drive/command.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "platform/screen.h"

namespace nuvora {
namespace {

/// A straight plank, and how far from its middle the outer screws sit.
constexpr int kBarShape = 6;
constexpr float kBarReach = 2.25f;
constexpr float kScrewRadius = 0.4f;

GamePlayController& Driver() { return GamePlayController::Instance(); }

class Sketch final {
public:
    explicit Sketch(const Outline& sketch) {
        _level->level_name = "Sketch";
        for (const Outline& line : sketch.children) line.Word(0) == "layer" ? AddLayer(line) : Give(line);
    }

    const LevelPtr& Level() const { return _level; }

private:
    void AddLayer(const Outline& line) {
        const int index = static_cast<int>(_level->layer_list.size());
        LayerModel& layer = _level->layer_list.emplace_back(LayerModel{index, (5 + index * 5) % kLayerColorCount});
        for (const Outline& part : line.children) {
            part.Word(0) == "bar" ? AddBar(layer, part)
                                  : AddScrew(layer, part.Get<int>("type"), part.Get<Vec2>("at"), -1);
        }
    }

    void AddBar(LayerModel& layer, const Outline& line) {
        const JamModel jam{_level->jam_id_count++, line.Get("shape", kBarShape), line.Get<float>("rot"),
                           line.Get<Vec2>("at"), line.Get<bool>("lock")};
        layer.jam_list.push_back(std::make_shared<JamModel>(jam));
        const auto types = line.Get<std::vector<int>>("types");
        for (size_t i = 0; i < types.size(); ++i) {
            const float along = Lerp(-kBarReach, kBarReach, InverseLerp(0, types.size() - 1.f, static_cast<float>(i)));
            AddScrew(layer, types[i], jam.position + Direction(jam.rotation) * along, jam.id);
        }
    }

    void AddScrew(LayerModel& layer, int type, Vec2 position, int jamId) {
        _screws.push_back(
            std::make_shared<ScrewModel>(ScrewModel{++_level->screw_id_count, type, {}, position, jamId}));
        layer.screw_list.push_back(_screws.back());
    }

    void Give(const Outline& line) {
        const auto kind = ParseEnum<ScrewAttribute>(line.Word(2));
        if (line.Word(0) != "give" || !kind) line.Fail("expected: layer, or give SCREW ATTRIBUTE [PARAMETER]");
        _screws.at(static_cast<size_t>(NumberAt(line, 1)) - 1)->screw_attributes.push_back({*kind, line.Word(3)});
    }

    LevelPtr _level = std::make_shared<LevelModel>();
    std::vector<ScrewPtr> _screws;
};

const Command kSketch("sketch",
                      [](Session& session, const Outline& line) { StartLevel(session, Sketch(line).Level()); });

std::string TakeableScrews() {
    std::vector<std::string> ids;
    for (const auto& [id, screw] : Driver().World()->DicScrewItem()) {
        if (screw->CanClick() && screw->CheckAttribute()) ids.push_back(std::to_string(id));
    }
    return Join(ids, ",");
}

/// One letter for each layer, bottom first: colour, grey or hidden.
std::string LayerStates() {
    std::string letters;
    for (const LayerModel& layer : GameDataController::Instance().CurrentLevel()->layer_list) {
        letters += "CHG"[static_cast<int>(Driver().World()->GetLayerState(layer.layer_id))];
    }
    return letters;
}

/// How many screws still on the board lie under the reminder's pill over the boosters, or in the band that the
/// ticker's line runs along across the screen.
int CoveredScrews() {
    std::vector<Rect> covers;
    for (const Ref<Node>& pill : Sight::Find("RtfTipsBg")) covers.push_back(pill->WorldRect());
    for (const Ref<Node>& line : Sight::Find("ScrollingTicker/Content")) {
        const Rect band = line->WorldRect();
        covers.push_back({{Camera::View().min.x, band.min.y}, {Camera::View().max.x, band.max.y}});
    }
    const float radius = kScrewRadius * Driver().World()->GetNode().Find("Layers")->Scale().x;
    int covered = 0;
    for (const auto& [id, screw] : Driver().World()->DicScrewItem()) {
        const Node& node = screw->GetNode();
        if (!node.ActiveInTree() || screw->IsClicked() || screw->CurrentDisplayState() == JamDisplayState::Hidden)
            continue;
        const Vec2 centre = node.WorldPosition();
        const Rect around{centre - Vec2(radius), centre + Vec2(radius)};
        covered += std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Overlaps(around); });
    }
    return covered;
}

/// How far, in pixels, the ticker's lane stops short of the nearer side of the screen: a line vanishes there.
int TickerInset() {
    const Ref<GameView> gameView = Scene::Find<GameView>();
    const Ref<Node> lane = gameView ? gameView->GetNode().Find("Effects/TickerLane") : nullptr;
    if (!lane) return -1;
    const Rect band = lane->WorldRect(), view = Camera::View();
    const float inset = std::max(band.min.x - view.min.x, view.max.x - band.max.x);
    return static_cast<int>(std::lround(inset / view.Width() * Screen::Size().x));
}

/// How many pixels above the edge behind which a plank leaves sight the latest burst of a falling plank goes off.
std::string FallBurst() {
    const Ref<GameView> gameView = Scene::Find<GameView>();
    const Ref<Node> burst = gameView ? gameView->GetNode().Find("Particles/JamFall_lizi") : nullptr;
    if (!burst) return "none";
    const Rect view = Camera::View();
    const float above = burst->WorldPosition().y - gameView->BoardSightBottom();
    return fmt::to_string(std::lround(above / view.Height() * Screen::Size().y));
}

const Probe kProbes[] = {
    {"fall-burst", FallBurst},
    {"takeable", TakeableScrews},
    {"ticker-inset", TickerInset},
    {"covered", CoveredScrews},
    {"layers", LayerStates},
    {"jams", [] { return Scene::Root().GetAllInChildren<JamItem>().size(); }},
    {"board-scale", [] { return Driver().World()->GetNode().Find("Layers")->Scale().x; }},
};

}  // namespace
}  // namespace nuvora
