/*
 * Decorates the screws of a finished board with the plan's obstacles. AddObstacles sets the time
 * limit, works out how many of each kind to hang and at which depth to start looking, and moves
 * down a layer whenever ObstacleHanger finds no place. The hanger draws from the screws that Spare
 * leaves over and notes each one it uses in _taken, which keeps later obstacles away. The random
 * draws come in a fixed order, so adding or moving one changes the levels.
 */
#include "levels/obstacles.h"

#include <set>

#include "base/strings.h"
#include "board/model/level_model.h"
#include "levels/campaign.h"
#include "platform/random.h"

namespace nuvora::levels {
namespace {

/// In world units: long enough to be seen, short enough to follow with the eye.
constexpr float kShortestLink = 1.5f, kLongestLink = 4.6f;
/// Obstacles are drawn larger than their screws.
constexpr float kClearance = 1.1f;
constexpr int kScrewsPerObstacle = 24;
// Both ends can occur; Next leaves out its upper bound, hence the + 1 where it is called.
constexpr int kShortestFuse = 7, kLongestFuse = 11;
constexpr int kSecondsPerScrew = 3, kSpareSeconds = 45, kTimeStep = 30;

class ObstacleHanger final {
public:
    ObstacleHanger(LevelModel& level, RandomGenerator& random) : _level(level), _random(random) {}

    /// `depth` counts layers from the top. False if that layer has no place for it.
    bool Hang(GuideId obstacle, int depth) {
        // An obstacle that hangs on no screw falls to the default, and its true stops the caller
        // from searching further down.
        switch (obstacle) {
            case GuideId::AttributeLine:
                return Link(depth, ScrewAttribute::Line, 1);
            case GuideId::AttributeChain:
                return Link(depth, ScrewAttribute::Chain, 2);
            case GuideId::AttributeIce:
                return Single(depth, ScrewAttribute::Ice, "");
            case GuideId::AttributeShutter:
                // Shutters take turns, starting with "1". The count goes up with each try, even
                // one that finds no screw.
                return Single(depth, ScrewAttribute::Shutter, std::to_string(++_shutters % 2));
            case GuideId::AttributeBomb:
                return Single(depth, ScrewAttribute::Bomb,
                              std::to_string(_random.Next(kShortestFuse, kLongestFuse + 1)));
            case GuideId::AttributeKey:
                return LockAndKey(depth);
            default:
                return true;
        }
    }

private:
    /// The layer's screws that are clear of every obstacle nearby, in random order.
    std::vector<ScrewPtr> Spare(int depth) {
        // This copies the list but not the screws: filtering and shuffling leave the layer's order
        // alone, while attributes given later land in the level. Depth 0 is the last layer in the
        // list.
        std::vector<ScrewPtr> screws = _level.layer_list.rbegin()[depth].screw_list;
        std::erase_if(screws, [&](const ScrewPtr& screw) {
            return std::ranges::any_of(_taken, [&](const auto& taken) {
                // A screw already in use is at distance 0 from its own entry, which is what keeps
                // it from a second obstacle.
                return std::abs(taken.second - depth) <= 2 && glm::distance(taken.first, screw->position) < kClearance;
            });
        });
        _random.Shuffle(screws);
        return screws;
    }

    void Give(const ScrewPtr& screw, int depth, ScrewAttribute attribute, std::string parameter) {
        screw->screw_attributes.push_back({attribute, std::move(parameter)});
        _taken.emplace_back(screw->position, depth);
    }

    bool Single(int depth, ScrewAttribute attribute, std::string parameter) {
        const std::vector<ScrewPtr> screws = Spare(depth);
        if (!screws.empty()) Give(screws[0], depth, attribute, std::move(parameter));
        return !screws.empty();
    }

    // Takes the first spare screw that reaches at least one other; a chain with one end is
    // accepted. The parameter lists the ends, such as "12,15". The ends get no attribute
    // themselves and are only noted as taken.
    bool Link(int depth, ScrewAttribute attribute, size_t mostEnds) {
        const std::vector<ScrewPtr> screws = Spare(depth);
        for (const ScrewPtr& start : screws) {
            std::vector<std::string> ends;
            for (const ScrewPtr& end : screws) {
                // The start is in this list too, and drops out because its length of 0 is below
                // kShortestLink.
                if (ends.size() == mostEnds || !CanLink(*start, *end, depth)) continue;
                ends.push_back(std::to_string(end->id));
                _taken.emplace_back(end->position, depth);
            }
            if (ends.empty()) continue;
            Give(start, depth, attribute, Join(ends, ","));
            return true;
        }
        return false;
    }

    /// A link that ran over a third screw would seem to hold that one too.
    bool CanLink(const ScrewModel& start, const ScrewModel& end, int depth) const {
        const float length = glm::distance(start.position, end.position);
        const auto isOnTheWay = [&](const ScrewPtr& other) {
            // A screw exactly on the line adds nothing to the way. On a link of length 3, one 0.5
            // beside the middle makes it 3.16 and blocks, while one 0.6 beside makes it 3.23 and
            // does not.
            const float detour =
                glm::distance(start.position, other->position) + glm::distance(other->position, end.position);
            return other->id != start.id && other->id != end.id && detour < length + 0.2f;
        };
        return length >= kShortestLink && length <= kLongestLink &&
               std::ranges::none_of(_level.layer_list.rbegin()[depth].screw_list, isOnTheWay);
    }

    /// Keys open locks in their order, so each lock lies no higher than the one before it.
    bool LockAndKey(int depth) {
        if (depth < _lastKeyDepth || Spare(depth).empty()) return false;
        const std::vector<ScrewPtr> keys = Spare(depth), locks = Spare(depth + 1);
        if (locks.empty()) return false;
        const auto distance = [&](const ScrewPtr& lock) { return glm::distance(lock->position, keys[0]->position); };
        Give(keys[0], depth, ScrewAttribute::Key, "");
        // The lock goes one layer below its key, on the spare screw farthest from it, and locks
        // are numbered from 1.
        Give(std::ranges::max(locks, {}, distance), depth + 1, ScrewAttribute::Lock, std::to_string(++_locks));
        _lastKeyDepth = depth;
        return true;
    }

    LevelModel& _level;
    RandomGenerator& _random;
    // Position and depth of each screw that takes part in an obstacle.
    std::vector<std::pair<Vec2, int>> _taken;
    int _shutters = 0;
    int _locks = 0;
    int _lastKeyDepth = 0;
};

}  // namespace

void AddObstacles(LevelModel& level, const LevelPlan& plan, RandomGenerator& random) {
    const int screws = level.GetScrewsCount();
    // Whole-number division rounds down to a full step: 100 screws give 345 seconds, which becomes
    // 330.
    if (plan.Has(GuideId::AttributeTimer))
        level.time_limit = (screws * kSecondsPerScrew + kSpareSeconds) / kTimeStep * kTimeStep;

    // Ice and shutters need other screws to tap, so the bottom of the board stays plain.
    const int layers = static_cast<int>(level.layer_list.size());
    // Ten layers allow depths 0 to 7, three allow 0 and 1, and a single layer allows none. The
    // result stays below the number of layers, so the layer under a key exists.
    const int depths = std::max(layers - 2, std::min(layers - 1, 2));
    // More kinds mean fewer of each: 120 screws with two kinds give 5 - 2 + 1 = 4.
    const int each = std::max(2, screws / kScrewsPerObstacle - static_cast<int>(plan.obstacles.size()) + 1);
    ObstacleHanger hanger(level, random);
    for (const GuideId obstacle : plan.obstacles) {
        for (int i = 0; i < each; ++i) {
            // The starts are spread over the board: 8 depths and 4 pieces begin at 0, 2, 4 and 6.
            // A piece that finds no place from there down is dropped.
            for (int depth = i * depths / each; depth < depths && !hanger.Hang(obstacle, depth);) ++depth;
        }
    }
}

}  // namespace nuvora::levels
