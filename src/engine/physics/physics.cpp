#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace nuvora {
namespace {

/// Circles asked at once are looked through for stacks from this many on.
constexpr size_t kFewestToStack = 128;
/// A machine that can't keep up slows the planks down instead of falling ever further behind.
constexpr int kMaxStepsPerFrame = 5;
/// Lets a frame of exactly one step's length always run that step.
constexpr float kTimeSlack = 1e-5f;

float unspentTime = 0;

bool AdmitsLayer(const ColliderFilter& filter, const Node& node) {
    return (filter.layerMask & PhysicsWorld::LayerBit(node.Layer())) != 0;
}

bool AdmitsDepth(const ColliderFilter& filter, const Node& node) {
    const float depth = node.WorldDepth();
    return depth >= filter.minDepth && depth <= filter.maxDepth;
}

bool Admits(const ColliderFilter& filter, const Node& node) {
    // The layer first: the depth may have to be worked out.
    return AdmitsLayer(filter, node) && AdmitsDepth(filter, node);
}

/// A depth and a place in a list as one number that sorts as the pair of them does: the depth's bits above, turned so
/// that they order as the depth does, with -0 as 0. The depth is a number.
uint64_t DepthOrder(float depth, uint32_t place) {
    uint32_t bits = std::bit_cast<uint32_t>(depth + 0.f);
    bits = (bits >> 31) != 0 ? ~bits : bits | 0x80000000u;
    return uint64_t{bits} << 32 | place;
}

/// Circles that differ at most in how deep their filters reach, as the screws of a stack do: each group is asked once,
/// with its deepest reach, and what lies deeper than each other one's is left out of its answer. Answers come nearest
/// first, so that a shallower reach takes the front of the deepest one's.
class CircleStacks final {
public:
    explicit CircleStacks(std::span<const CircleQuery> circles) {
        // Found through a table of twice as many places as there are circles, open to the next place on a collision.
        const size_t places = std::bit_ceil(std::max<size_t>(2 * circles.size(), 1));
        std::vector<uint32_t> table(places, kEmpty);
        _stackOf.resize(circles.size());
        _keys.reserve(circles.size());
        _deepest.reserve(circles.size());
        for (uint32_t circle = 0; circle < circles.size(); ++circle) {
            const Key key = KeyOf(circles[circle]);
            size_t at = Hash(key) & (places - 1);
            while (table[at] != kEmpty && !(_keys[table[at]] == key)) at = (at + 1) & (places - 1);
            if (table[at] == kEmpty) {
                table[at] = static_cast<uint32_t>(_deepest.size());
                _deepest.push_back(circle);
                _keys.push_back(key);
            }
            uint32_t& deepest = _deepest[table[at]];
            _stackOf[circle] = table[at];
            // A reach that is no number admits nothing, and never stands for the stack, though it came first.
            const float held = circles[deepest].filter.maxDepth;
            if (circles[circle].filter.maxDepth > held || std::isnan(held)) deepest = circle;
        }
    }

    /// The circle that each stack is asked as, stacks in the order of their first circles.
    std::span<const uint32_t> Deepest() const { return _deepest; }
    /// The place in `Deepest` of the circle's stack.
    uint32_t StackOf(size_t circle) const { return _stackOf[circle]; }

private:
    /// All that a circle's answers depend on but its deepest reach, bit for bit.
    using Key = std::array<uint32_t, 5>;

    static Key KeyOf(const CircleQuery& circle) {
        return {std::bit_cast<uint32_t>(circle.center.x), std::bit_cast<uint32_t>(circle.center.y),
                std::bit_cast<uint32_t>(circle.radius), circle.filter.layerMask,
                std::bit_cast<uint32_t>(circle.filter.minDepth)};
    }

    static constexpr uint32_t kEmpty = ~0u;

    static size_t Hash(const Key& key) {
        uint64_t hash = 0;
        for (const uint32_t word : key) hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
        return static_cast<size_t>(hash ^ (hash >> 29));
    }

    std::vector<Key> _keys;
    std::vector<uint32_t> _deepest;
    std::vector<uint32_t> _stackOf;
};

void SortByDepth(std::vector<Ref<Collider>>& found) {
    std::ranges::stable_sort(found, {}, [](const Ref<Collider>& collider) { return collider->GetNode().WorldDepth(); });
}

/// What a filter looks at of a collider's node, kept beside the grid's lists so that a scan never goes to the node.
struct Admission {
    uint32_t layerBit;
    float depth;

    bool By(const ColliderFilter& filter) const {
        return (filter.layerMask & layerBit) != 0 && depth >= filter.minDepth && depth <= filter.maxDepth;
    }
};

/// The colliders that come near a set of circles, by the cells of a grid over the circles that their bounds reach into.
/// A collider whose bounds are not finite is near every circle.
class ColliderGrid final {
public:
    /// Colliders that `admitted` does not admit are near no circle. `boundsOf(i)` gives the bounds of `colliders[i]`,
    /// and `admissions[i]` its layer and depth.
    template <class BoundsOf>
    ColliderGrid(std::span<const Admission> admissions, std::span<const Rect> areas, const ColliderFilter& admitted,
                 BoundsOf boundsOf)
        : _side(std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(areas.size())))))) {
        Rect all{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Rect& area : areas) all = all.Including(area.min).Including(area.max);
        _area = all;
        _origin = all.min;
        // Square cells: a circle's area is square, so that it meets the fewest of them, and a cell across a long area
        // is not cut short to fit the other way. The rows or columns past the area's shorter side stay empty.
        const Vec2 extent = glm::max(all.Size(), Vec2(kMargin));
        _cell = Vec2(std::max(extent.x, extent.y) / static_cast<float>(_side));
        _seenIn.resize(admissions.size());
        // The cells' lists lie end to end in one: counted first, then filled in collider order.
        const size_t cells = static_cast<size_t>(_side) * _side;
        _cellStart.assign(cells + 1, 0);
        // Those in cells are filled in nearest first, so that each cell lists its colliders by depth and a scan can
        // stop at the first that lies deeper than its filter reaches.
        std::vector<Rect> bounds(admissions.size());
        std::vector<uint64_t> byDepth;
        byDepth.reserve(admissions.size());
        for (size_t i = 0; i < admissions.size(); ++i) {
            if (!admissions[i].By(admitted)) continue;
            const Rect& own = bounds[i] = boundsOf(i);
            if (!IsFinite(own)) {
                _everywhere.push_back({static_cast<uint32_t>(i), admissions[i]});
            } else if (Touches(own, _area)) {
                ForCells(own, [&](size_t cell) { ++_cellStart[cell + 1]; });
                byDepth.push_back(DepthOrder(admissions[i].depth, static_cast<uint32_t>(i)));
            }
        }
        for (size_t cell = 0; cell < cells; ++cell) _cellStart[cell + 1] += _cellStart[cell];
        _inCells.resize(_cellStart.back());
        std::ranges::sort(byDepth);
        std::vector<uint32_t> filled(_cellStart.begin(), _cellStart.end() - 1);
        for (const uint64_t entry : byDepth) {
            const auto i = static_cast<uint32_t>(entry);
            ForCells(bounds[i], [&](size_t cell) { _inCells[filled[cell]++] = {i, admissions[i]}; });
        }
    }

    /// Visits the place in the collider list of each collider that `filter` admits and whose bounds may reach into the
    /// area, one of those given to the grid, once each and in no set order.
    template <class F>
    void ForNear(const Rect& area, const ColliderFilter& filter, F visit) {
        if (++_pass == 0) {
            std::ranges::fill(_seenIn, 0);
            _pass = 1;
        }
        // The filter before the list of those seen: on a deep board it turns away most of what lies in a cell.
        const auto once = [&](const Entry& entry) {
            if (entry.admission.By(filter) && std::exchange(_seenIn[entry.collider], _pass) != _pass)
                visit(entry.collider, entry.admission.depth);
        };
        for (const Entry& entry : _everywhere) once(entry);
        // A depth that is no number sorts to an end of a cell's list and compares as beyond no bound, so it stops no
        // scan; the filter turns it away.
        ForCells(area, [&](size_t cell) {
            for (uint32_t at = _cellStart[cell]; at < _cellStart[cell + 1]; ++at) {
                if (_inCells[at].admission.depth > filter.maxDepth) break;
                once(_inCells[at]);
            }
        });
    }

    /// The cell that the area lies in, where it lies in a single one and no collider is near every circle: there
    /// `ForNearInCell` visits what `ForNear` does, in the order of the cell's list, nearest first and then by place in
    /// the collider list.
    std::optional<size_t> SingleCell(const Rect& area) const {
        if (!_everywhere.empty()) return std::nullopt;
        const Vec2 low = area.min - kMargin - _origin, high = area.max + kMargin - _origin;
        const int x = CellOf(low.x, _cell.x), y = CellOf(low.y, _cell.y);
        if (x != CellOf(high.x, _cell.x) || y != CellOf(high.y, _cell.y)) return std::nullopt;
        return static_cast<size_t>(y) * _side + x;
    }

    /// A cell lists each collider once, so that nothing seen needs to be noted.
    template <class F>
    void ForNearInCell(size_t cell, const ColliderFilter& filter, F visit) const {
        for (uint32_t at = _cellStart[cell]; at < _cellStart[cell + 1]; ++at) {
            const Entry& entry = _inCells[at];
            // Past the depth that stops the scan, the filter's bound on it holds, and a bound that is no number admits
            // nothing; a depth that is no number is never listed.
            if (!(entry.admission.depth <= filter.maxDepth)) break;
            if ((filter.layerMask & entry.admission.layerBit) != 0 && entry.admission.depth >= filter.minDepth)
                visit(entry.collider);
        }
    }

private:
    struct Entry {
        uint32_t collider;
        Admission admission;
    };

    /// Rectangles are widened by this much, so that rounding never keeps a collider from a circle that touches it.
    static constexpr float kMargin = 1e-3f;

    static bool IsFinite(const Rect& rect) {
        return std::isfinite(rect.min.x) && std::isfinite(rect.min.y) && std::isfinite(rect.max.x) &&
               std::isfinite(rect.max.y);
    }

    static bool Touches(const Rect& a, const Rect& b) {
        return a.min.x <= b.max.x + kMargin && b.min.x <= a.max.x + kMargin && a.min.y <= b.max.y + kMargin &&
               b.min.y <= a.max.y + kMargin;
    }

    /// Clamped first, so that cutting off the fraction rounds down.
    int CellOf(float offset, float cell) const {
        return static_cast<int>(std::clamp(offset / cell, 0.f, static_cast<float>(_side - 1)));
    }

    template <class F>
    void ForCells(const Rect& rect, F visit) {
        const Vec2 low = rect.min - kMargin - _origin, high = rect.max + kMargin - _origin;
        const int left = CellOf(low.x, _cell.x), right = CellOf(high.x, _cell.x);
        const int bottom = CellOf(low.y, _cell.y), top = CellOf(high.y, _cell.y);
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x) visit(static_cast<size_t>(y) * _side + x);
    }

    int _side;
    Rect _area;
    Vec2 _origin{0};
    Vec2 _cell{1};
    /// Cell c holds the colliders at `_inCells[_cellStart[c]]` up to `_inCells[_cellStart[c + 1]]`.
    std::vector<uint32_t> _cellStart;
    std::vector<Entry> _inCells;
    std::vector<Entry> _everywhere;
    /// The last pass of `ForNear` that visited each collider.
    std::vector<unsigned> _seenIn;
    unsigned _pass = 0;
};

/// Adds the colliders that overlap the circle to `into`, nearest first and then by place in the list, and where they
/// end to `start`.
void AskCircle(const CircleQuery& circle, const Rect& area, ColliderGrid& grid, std::span<Collider* const> colliders,
               std::vector<uint64_t>& found, std::vector<uint32_t>& start, std::vector<uint32_t>& into) {
    if (const std::optional<size_t> cell = grid.SingleCell(area)) {
        grid.ForNearInCell(*cell, circle.filter, [&](uint32_t near) {
            if (colliders[near]->Overlaps(circle.center, circle.radius)) into.push_back(near);
        });
        start.push_back(static_cast<uint32_t>(into.size()));
        return;
    }
    found.clear();
    grid.ForNear(area, circle.filter, [&](uint32_t near, float depth) {
        if (colliders[near]->Overlaps(circle.center, circle.radius)) found.push_back(DepthOrder(depth, near));
    });
    // By depth and then by place in the list, as a stable sort of the colliders by depth has them. A depth that is no
    // number is never admitted.
    std::ranges::sort(found);
    for (const uint64_t near : found) into.push_back(static_cast<uint32_t>(near));
    start.push_back(static_cast<uint32_t>(into.size()));
}

/// Asks each stack once, with its deepest circle, and answers every circle of it from that.
void AnswerByStacks(std::span<const CircleQuery> circles, const CircleStacks& stacks, std::span<const Rect> areas,
                    std::span<const Admission> admissions, ColliderGrid& grid, CircleAnswers& answers) {
    // Stack s found `stackFound[j]` for each j from `stackStart[s]` up to `stackStart[s + 1]`.
    std::vector<uint32_t> stackStart, stackFound;
    stackStart.reserve(stacks.Deepest().size() + 1);
    stackStart.push_back(0);
    std::vector<uint64_t> found;
    for (const uint32_t i : stacks.Deepest())
        AskCircle(circles[i], areas[i], grid, answers.colliders, found, stackStart, stackFound);
    // Every circle of a stack admits what its deepest does, down to its own reach.
    for (size_t i = 0; i < circles.size(); ++i) {
        const uint32_t stack = stacks.StackOf(i);
        const float deepest = circles[i].filter.maxDepth;
        for (uint32_t j = stackStart[stack]; j < stackStart[stack + 1]; ++j) {
            if (!(admissions[stackFound[j]].depth <= deepest)) break;
            answers.found.push_back(stackFound[j]);
        }
        answers.start.push_back(static_cast<uint32_t>(answers.found.size()));
    }
}

}  // namespace

void Physics::SetLayersCollide(int a, int b, bool collide) { PhysicsWorld::Instance().SetLayersCollide(a, b, collide); }

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, const ColliderFilter& filter) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsWorld::Instance().colliders) {
        if (Admits(filter, collider->GetNode()) && collider->Overlaps(center, radius)) found.emplace_back(collider);
    }
    SortByDepth(found);
    return found;
}

std::vector<std::vector<Ref<Collider>>> Physics::OverlapCircles(std::span<const CircleQuery> circles) {
    CircleAnswers flat;
    OverlapCircles(circles, flat);
    std::vector<std::vector<Ref<Collider>>> answers(circles.size());
    for (size_t i = 0; i < circles.size(); ++i) {
        answers[i].reserve(flat.start[i + 1] - flat.start[i]);
        for (uint32_t j = flat.start[i]; j < flat.start[i + 1]; ++j)
            answers[i].emplace_back(flat.colliders[flat.found[j]]);
    }
    return answers;
}

void Physics::OverlapCircles(std::span<const CircleQuery> circles, CircleAnswers& answers) {
    OverlapCircles(circles, nullptr, answers);
}

void Physics::OverlapCircles(std::span<const CircleQuery> circles, const OverlapState& now, CircleAnswers& answers) {
    OverlapCircles(circles, &now, answers);
}

void Physics::OverlapCircles(std::span<const CircleQuery> circles, const OverlapState* now, CircleAnswers& answers) {
    const std::vector<Collider*>& colliders = PhysicsWorld::Instance().colliders;
    answers.colliders = colliders;
    answers.start.assign(1, 0);
    answers.found.clear();
    std::vector<Rect> areas;
    areas.reserve(circles.size());
    for (const CircleQuery& circle : circles)
        areas.push_back(Rect::Around(circle.center, Vec2(2 * std::abs(circle.radius))));
    // Circles of no finite extent are asked of every collider.
    const bool bounded = std::ranges::all_of(areas, [](const Rect& area) {
        return std::isfinite(area.min.x) && std::isfinite(area.min.y) && std::isfinite(area.max.x) &&
               std::isfinite(area.max.y);
    });
    if (!bounded) {
        for (const CircleQuery& circle : circles) {
            for (const Ref<Collider>& collider : OverlapCircle(circle.center, circle.radius, circle.filter)) {
                const auto at = std::ranges::find(colliders, collider.Get()) - colliders.begin();
                answers.found.push_back(static_cast<uint32_t>(at));
            }
            answers.start.push_back(static_cast<uint32_t>(answers.found.size()));
        }
        return;
    }
    // What any of the circles admits: a collider outside it is no circle's concern.
    ColliderFilter all{0, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const CircleQuery& circle : circles) {
        all.layerMask |= circle.filter.layerMask;
        all.minDepth = std::min(all.minDepth, circle.filter.minDepth);
        all.maxDepth = std::max(all.maxDepth, circle.filter.maxDepth);
    }
    // A state recorded of another set of colliders tells nothing of these.
    if (now && now->_entries.size() != colliders.size()) now = nullptr;
    std::vector<Admission> admissions;
    admissions.reserve(colliders.size());
    if (now) {
        for (const OverlapState::Entry& entry : now->_entries)
            admissions.push_back({PhysicsWorld::LayerBit(entry.layer), entry.depth});
    } else {
        for (const Collider* collider : colliders) {
            const Node& node = collider->GetNode();
            admissions.push_back({PhysicsWorld::LayerBit(node.Layer()), node.WorldDepth()});
        }
    }
    const auto boundsOf = [&](size_t i) {
        if (!now) return colliders[i]->Bounds();
        const OverlapState::Entry& entry = now->_entries[i];
        return Rect{entry.low, entry.high};
    };
    // Cells as many as all the circles, even where fewer stacks are asked: fewer, larger cells would hold more
    // colliders that lie near no circle.
    ColliderGrid grid(admissions, areas, all, boundsOf);
    // Where the circles are few, or few of them share a stack, each is asked alone: finding the stacks costs more than
    // asking each of a few circles.
    if (circles.size() >= kFewestToStack) {
        const CircleStacks stacks(circles);
        if (stacks.Deepest().size() * 4 <= circles.size() * 3)
            return AnswerByStacks(circles, stacks, areas, admissions, grid, answers);
    }
    std::vector<uint64_t> found;  // Depth and place in the list, as one number.
    for (size_t i = 0; i < circles.size(); ++i)
        AskCircle(circles[i], areas[i], grid, answers.colliders, found, answers.start, answers.found);
}

void Physics::RecordOverlapState(OverlapState& state) {
    const std::vector<Collider*>& colliders = PhysicsWorld::Instance().colliders;
    state._entries.clear();
    state._entries.reserve(colliders.size());
    for (const Collider* collider : colliders) {
        const Node& node = collider->GetNode();
        const Rect bounds = collider->Bounds();
        state._entries.push_back({collider, collider->ShapeVersion(), node.WorldTransform(), bounds.min, bounds.max,
                                  node.Layer(), node.WorldDepth()});
    }
}

bool Physics::AnyOverlapsCircle(Vec2 center, float radius, const ColliderFilter& filter,
                                bool (*which)(const Collider&)) {
    // The caller's choice before the depth: it usually turns away most of the colliders on the layers asked for, and
    // the depth may have to be worked out.
    return std::ranges::any_of(PhysicsWorld::Instance().colliders, [&](const Collider* collider) {
        const Node& node = collider->GetNode();
        return AdmitsLayer(filter, node) && which(*collider) && AdmitsDepth(filter, node) &&
               collider->Overlaps(center, radius);
    });
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, const ColliderFilter& filter) {
    return OverlapCircle(point, 0, filter);
}

void Physics::Advance(float seconds, const Action& beforeStep) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    unspentTime = std::min(unspentTime + seconds, kMaxStepsPerFrame * kStep);
    for (; unspentTime + kTimeSlack >= kStep; unspentTime -= kStep) {
        beforeStep();
        world.Step(kStep);
    }
    world.Show(Clamp01(unspentTime / kStep));
}

}  // namespace nuvora
