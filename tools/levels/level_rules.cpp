/*
 * Checks a finished level against the shipping rules and returns one sentence for each breach.
 * FindBrokenRules asks FindLevelDefect first and stops at its answer; otherwise a RuleCheck
 * indexes the screws and planks by id, and Run tests layers, attributes, colours, size and id
 * counters against those maps. Breaches collect in one list through Require, so a single run can
 * report many. Place turns a jam into geometry in pixels, which the overlap, depth and size checks
 * share.
 */
#include "levels/level_rules.h"

#include <fmt/format.h>
#include <map>
#include <set>

#include "base/strings.h"
#include "board/model/level_check.h"
#include "board/model/level_model.h"
#include "levels/board_fit.h"
#include "levels/plank_library.h"

namespace nuvora::levels {
namespace {

constexpr int kMostScrewsOnPlank = 20;
constexpr size_t kMostChains = 4;
// In screen pixels, measured across the whole screw.
constexpr float kSmallestScrewOnScreen = 56;

// Keeps a reference to the level and plain pointers to its screws, so the level must outlive the
// check.
class RuleCheck final {
public:
    RuleCheck(const LevelModel& level, const PlankLibrary& library) : _level(level) {
        for (const LayerModel& layer : level.layer_list) {
            for (const ScrewPtr& screw : layer.screw_list) _screws[screw->id] = screw.get();
            for (const JamPtr& jam : layer.jam_list) {
                const Plank* plank = library.Find(jam->jam_id);
                Require(plank, "plank {} has the unknown shape {}", jam->id, jam->jam_id);
                // Place dereferences what the library finds, so a plank of unknown shape is
                // reported but gets no entry.
                if (plank) _planks.emplace(jam->id, Place(*jam, library));
            }
        }
        Require(!_planks.empty() && !_screws.empty(), "the board is empty");
    }

    std::vector<std::string> Run() {
        // A breach found while indexing ends the run here. The later checks look planks up with
        // at() and read the last entry of both maps, so each plank must be present and neither map
        // may be empty.
        if (!_broken.empty()) return _broken;
        for (const LayerModel& layer : _level.layer_list) {
            Require(!layer.jam_list.empty() && !layer.screw_list.empty(), "layer {} is empty", layer.layer_id);
            CheckPlanks(layer);
            CheckScrews(layer);
        }
        CheckAttributes();
        CheckColours();
        CheckSize();
        // The maps are sorted by id, so the last key is the highest: if that is 41, the counter
        // must be 42 or more.
        Require(_level.screw_id_count > _screws.rbegin()->first, "screw_id_count is not a free id");
        Require(_level.jam_id_count > _planks.rbegin()->first, "jam_id_count is not a free id");
        return _broken;
    }

private:
    // The message is formatted only when the rule fails, but the arguments are evaluated on each
    // call and must be valid either way.
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> message, Args&&... args) {
        if (!holds) _broken.push_back(fmt::format(message, std::forward<Args>(args)...));
    }

    void CheckPlanks(const LayerModel& layer) {
        for (const JamPtr& jam : layer.jam_list) {
            // This counts over the screws of the whole board, not just those of this layer.
            const auto screws =
                std::ranges::count_if(_screws, [&](auto& screw) { return screw.second->connect_jam_id == jam->id; });
            Require(screws >= 1 && screws <= kMostScrewsOnPlank, "plank {} has {} screws", jam->id, screws);
            for (const JamPtr& other : layer.jam_list) {
                // Comparing ids skips the plank itself and reports a pair once: 3 and 7 are
                // compared when jam is 3, not when it is 7. Planks of different layers may
                // overlap.
                Require(other->id <= jam->id || !_planks.at(jam->id).IsWithin(0, _planks.at(other->id)),
                        "planks {} and {} overlap", jam->id, other->id);
            }
        }
    }

    void CheckScrews(const LayerModel& layer) {
        for (const ScrewPtr& screw : layer.screw_list) {
            const Vec2 point = screw->position * kPixelsPerWorldUnit;
            // A negative plank id means that the screw holds no plank, and testing it first keeps
            // at() from throwing. A depth of one radius puts the whole disc inside the outline,
            // not just its middle.
            Require(screw->connect_jam_id < 0 || _planks.at(screw->connect_jam_id).Depth(point) >= kScrewRadius,
                    "screw {} is not inside its plank", screw->id);
            for (const ScrewPtr& other : layer.screw_list) {
                Require(other->id <= screw->id ||
                            glm::distance(point, other->position * kPixelsPerWorldUnit) >= 2 * kScrewRadius,
                        "screws {} and {} touch", screw->id, other->id);
            }
        }
    }

    void CheckAttributes() {
        std::map<ScrewAttribute, int> counts;
        for (const auto& [id, screw] : _screws) {
            for (const auto& [kind, text] : screw->screw_attributes) {
                ++counts[kind];
                Require(IsValid(kind, text, id), "screw {} has the bad {} parameter \"{}\"", id, EnumName(kind), text);
            }
        }
        // Reading a kind that never occurred gives 0, so a level with neither keys nor locks
        // passes.
        const int keys = counts[ScrewAttribute::Key], locks = counts[ScrewAttribute::Lock];
        Require(keys == locks, "there are {} keys for {} locks", keys, locks);
    }

    // Tells whether the parameter suits the attribute. Text that is not a number fails the test
    // for bombs and locks, because an empty optional compares less than 1.
    bool IsValid(ScrewAttribute kind, const std::string& text, int ownId) const {
        switch (kind) {
            case ScrewAttribute::Line:
                return NamesOthers(text, ownId, 1);
            case ScrewAttribute::Chain:
                return NamesOthers(text, ownId, kMostChains);
            case ScrewAttribute::Bomb:
            case ScrewAttribute::Lock:
                return ParseInt(text) >= 1;
            case ScrewAttribute::Shutter:
                return text == "0" || text == "1";
            default:
                return true;
        }
    }

    // The set starts with the screw's own id, so naming itself fails just like naming another
    // screw twice. For screw 5, "7,9" passes if both exist and two are allowed, while "7,7" and
    // "5" fail.
    bool NamesOthers(const std::string& text, int ownId, size_t most) const {
        std::set<int> named = {ownId};
        const auto isAnother = [&](const std::string& piece) {
            const std::optional<int> id = ParseInt(piece);
            return id && _screws.contains(*id) && named.insert(*id).second;
        };
        const std::vector<std::string> pieces = Split(text, ',');
        return pieces.size() <= most && std::ranges::all_of(pieces, isAnother);
    }

    void CheckColours() {
        std::map<int, int> onBoard, inBoxes;
        for (const auto& [id, screw] : _screws) ++onBoard[screw->screw_id];
        for (const auto& [type, count] : onBoard) {
            Require(count % kScrewsPerStage == 0, "type {} has {} screws", type, count);
            Require(type != kLeaderboardTokenScrewId, "tokens are only placed at run time");
        }
        for (const auto& [holes] : _level.stage_list) {
            // The size is tested first, so holes[0] is not read in an empty box.
            const bool sound = holes.size() == kScrewsPerStage &&
                               std::ranges::count(holes, holes[0]->screw_id, &ScrewModel::screw_id) == kScrewsPerStage;
            Require(sound, "a box does not take three screws of one type");
            for (const ScrewPtr& hole : holes) ++inBoxes[hole->screw_id];
        }
        // Equal maps mean the same types with the same totals; the order of the boxes plays no
        // part.
        Require(onBoard == inBoxes, "the boxes do not match the screws");
        Require(
            std::ranges::all_of(_level.screw_color_weight, [](double weight) { return weight >= 0 && weight <= 1; }),
            "a colour weight is not a share of one");
    }

    void CheckSize() {
        Rect bounds;
        for (const auto& [id, plank] : _planks)
            bounds = bounds.Including(plank.Bounds().min).Including(plank.Bounds().max);
        const float size = 2 * kScrewRadius * FittedScale(bounds);
        Require(size >= kSmallestScrewOnScreen, "the board is so large that a screw is {:.0f} pixels across", size);
    }

    const LevelModel& _level;
    std::map<int, PlacedPlank> _planks;
    std::map<int, const ScrewModel*> _screws;
    std::vector<std::string> _broken;
};

}  // namespace

std::vector<std::string> FindBrokenRules(const LevelModel& level, const PlankLibrary& library) {
    if (const std::optional<std::string> defect = FindLevelDefect(level)) return {*defect};
    return RuleCheck(level, library).Run();
}

// A scale of 0 counts as 1. With both mirrors set, the flips cancel out to a half turn: a rotation
// of 30 becomes 210, unmirrored.
PlacedPlank Place(const JamModel& jam, const PlankLibrary& library) {
    // Mirroring top to bottom is mirroring left to right, and half a turn.
    const Pose pose{jam.position * kPixelsPerWorldUnit, jam.rotation + (jam.v_mirror ? 180.f : 0),
                    jam.scale == 0 ? 1 : jam.scale, jam.h_mirror != jam.v_mirror};
    return PlacedPlank(*library.Find(jam.jam_id), pose);
}

}  // namespace nuvora::levels
