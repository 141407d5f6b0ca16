/*
 * Checks the physics on scenes built from text: joints, collisions, triggers, overlap queries and
 * the splitting of outlines into convex pieces. The tests of motion let seconds pass and then
 * compare resting places or the events that listeners wrote down. The tests of queries ask the
 * same question in several ways, one circle at a time, many together, with a recorded state or
 * edge by edge, and want equal answers. The arch is shared by several tests, which remove its pins
 * first when it is meant to fall.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "engine/physics/circle_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using PhysicsTest = EngineTest;

/// An arch that opens downwards, under a scaled parent, with a pin through each foot.
constexpr std::string_view kArch = R"(
node Board scale=0.8
  node Plank scale=-1,1
    RigidBody angularDamping=2
    PolygonCollider outlines=[[-2,-1 -1,-1 -1,1 1,1 1,-1 2,-1 2,2 -2,2]]
  node Left pos=-1.5,-0.5
    RigidBody freeze=Position
    FixedJoint connected=Plank
  node Right pos=1.5,-0.5
    RigidBody freeze=Position
    FixedJoint connected=Plank
)";

TEST_F(PhysicsTest, AConcavePlankHangsOnTwoPinsSwingsOnOneAndFalls) {
    const Ref<Node> board = Build(kArch), plank = board->Find("Plank"), left = board->Find("Left");
    // The place of the left pin in the plank's own coordinates, kept so that it can be followed
    // once the plank swings.
    const Vec2 hole = plank->ToLocal(left->WorldPosition());
    RunSeconds(3);
    // With both feet pinned the plank must stay as built; the small tolerances allow for some give
    // in the joints.
    EXPECT_LT(glm::length(plank->Position()), 0.01);
    EXPECT_NEAR(plank->Rotation(), 0, 0.3);

    // With one pin left the plank swings, and its damping needs the 12 seconds to bring it to
    // rest.
    Destroy(board->Find("Right"));
    RunSeconds(12);
    EXPECT_LT(glm::distance(plank->ToWorld(hole), left->WorldPosition()), 0.01);
    // At rest, the centre of its area hangs straight below the pin.
    const Vec2 centre = plank->ToWorld({0, 0.75f});
    EXPECT_NEAR(centre.x, left->WorldPosition().x, 0.03);
    EXPECT_LT(centre.y, left->WorldPosition().y);

    Destroy(left);
    RunSeconds(2);
    EXPECT_LT(plank->WorldPosition().y, -15);
}

TEST_F(PhysicsTest, OnlyTheOutlineCollidesAndOnlyOnLayersThatMeet) {
    // The cup is the arch turned over by its negative scale, so its inner floor lies at y = -1 and
    // its rim at 1. A ball that comes to rest at -0.5 has dropped between the legs; a collider
    // that filled the gap would have held it above the rim.
    const Ref<Node> board = Build(R"(
node Board
  node Cup layer=31 scale=1,-1
    PolygonCollider outlines=[[-2,-1 -1,-1 -1,1 1,1 1,-1 2,-1 2,2 -2,2]]
  node Caught layer=31 pos=0,3
    RigidBody
    CircleCollider
  node Ghost layer=30 pos=0,3
    RigidBody
    CircleCollider
)");
    // Ghost starts at the same place as Caught, but its layer no longer meets the cup's, so it
    // falls straight through.
    Physics::SetLayersCollide(30, 31, false);
    RunSeconds(3);
    EXPECT_NEAR(board->Find("Caught")->Position().y, -0.5, 0.03);
    EXPECT_LT(board->Find("Ghost")->Position().y, -10);
}

TEST_F(PhysicsTest, ATriggerReportsAManyPieceColliderOnce) {
    const Ref<Node> plank = Build(kArch)->Find("Plank");
    for (const char* pin : {"Left", "Right"}) Destroy(plank->Parent()->Find(pin));
    // Lies across the path of the falling plank. The plank's outline is concave and so made of
    // several pieces, which enter and leave the gate at different moments.
    const Ref<Collider> gate = Build("node Gate pos=0,-4\n  PolygonCollider size=10,1 trigger=true")->Get<Collider>();
    std::string events;
    gate->onTriggerEnter.Add(gate, [&](Collider& other) { events += "+" + other.GetNode().Name(); });
    // Stay is reported again and again while they overlap, so only the first mark after another
    // event is written down.
    gate->onTriggerStay.Add(gate, [&] { events += events.ends_with('~') ? "" : "~"; });
    // Destroys the plank inside its own exit event, which the running step has to survive.
    gate->onTriggerExit.Add(gate, [&](Collider& other) { events += "-", DestroyNow(&other.GetNode()); });
    RunSeconds(3);
    EXPECT_EQ(events, "+Plank~-");
}

TEST_F(PhysicsTest, ANodeThatAListenerMovesInAStepIsShownWhereItWasPut) {
    const Ref<Node> plank = Build(kArch)->Find("Plank");
    for (const char* pin : {"Left", "Right"}) Destroy(plank->Parent()->Find(pin));
    const Ref<Collider> gate = Build("node Gate pos=0,-4\n  PolygonCollider size=10,1 trigger=true")->Get<Collider>();
    bool entered = false;
    gate->onTriggerEnter.Add(gate, [&](Collider& other) {
        entered = true;
        // Moves the body while a step is still reporting its events. Neither the result of that
        // step nor the next frame may bring back the old place; the checks against 39 leave room
        // for a little falling.
        other.GetNode().SetWorldPosition({0, 40});
    });
    ASSERT_TRUE(RunUntil([&] { return entered; }, 3));
    EXPECT_GT(plank->WorldPosition().y, 39);
    RunFrames(1);
    EXPECT_GT(plank->WorldPosition().y, 39);
}

TEST_F(PhysicsTest, ASilentTriggerAnswersQueriesButMeetsNothing) {
    const Ref<Node> plank = Build(kArch)->Find("Plank");
    for (const char* pin : {"Left", "Right"}) Destroy(plank->Parent()->Find(pin));
    const Ref<Node> gates = Build(R"(
node Gates
  node Loud pos=0,-4
    PolygonCollider size=10,1 trigger=true
  node Silent pos=0,-4
    PolygonCollider size=10,1 trigger=true silent=true
  node Solid pos=0,-30
    PolygonCollider size=10,1 silent=true
)");
    std::string events;
    for (const auto& gate : gates->RawChildren()) {
        const Ref<Collider> collider = gate->Get<Collider>();
        // Copies the pointer to the node into the listener, because the loop variable is gone by
        // the time the events come.
        collider->onTriggerEnter.Add(collider, [&, gate = gate.get()](Collider& other) {
            events += gate->Name() + "+" + other.GetNode().Name() + " ";
        });
        collider->onCollisionEnter.Add(collider, [&, gate = gate.get()](Collider&) { events += gate->Name() + "! "; });
    }
    // Loud and Silent cover the same point and a query finds both; silence only keeps a trigger
    // out of the events.
    EXPECT_EQ(Physics::OverlapPoint({0, -4}).size(), 2u);
    RunSeconds(3);
    // Silence means nothing to a collider that is no trigger: the plank lands on it.
    EXPECT_EQ(events, "Loud+Plank Solid! ");
    EXPECT_GT(plank->WorldPosition().y, -30);
}

TEST_F(PhysicsTest, AHingeStopsAtItsLimit) {
    // The circle sits to the right of the hinge, so its weight turns the arm clockwise, to
    // negative angles. Without the limit it would go on towards hanging straight down at -90.
    const Ref<Node> arm = Build("node Arm\n  RigidBody\n  CircleCollider offset=2,0\n  HingeJoint limit=45");
    RunSeconds(3);
    EXPECT_NEAR(arm->Rotation(), -45, 3);
}

TEST_F(PhysicsTest, QueriesFilterByLayerAndDepthAndComeNearestFirst) {
    Build(R"(
node Board
  node Far depth=9 layer=31
    CircleCollider radius=3
  node Ring depth=5 layer=30
    PolygonCollider outlines=[[-2,-2 2,-2 2,2 -2,2] [-1,-1 1,-1 1,1 -1,1]]
  node Rope depth=1 layer=2
    CircleCollider radius=3 trigger=true
)");
    const auto names = [](Vec2 center, float radius, ColliderFilter filter) {
        std::string all;
        for (const auto& collider : Physics::OverlapCircle(center, radius, filter)) all += collider->GetNode().Name();
        return all;
    };
    // The point lies in the band of the ring, between 1 and 2, and inside both discs. The names
    // come by depth: 1, 5, 9.
    EXPECT_EQ(names({1.5f, 0}, 0, {}), "RopeRingFar");
    // The circle stays clear of the ring's inner edge at 1, so the hole counts as empty.
    EXPECT_EQ(names({0, 0}, 0.9f, {}), "RopeFar");
    // Reaches the ring now. The mask leaves out layers below 12 and with them Rope, and the depth
    // limit stops just short of Far at 9.
    EXPECT_EQ(names({0, 0}, 1.1f, {.layerMask = ~0u << 12, .maxDepth = 8.999f}), "Ring");
}

TEST_F(PhysicsTest, CirclesAskedTogetherGetTheAnswersTheyGetOneByOne) {
    // Rings, bars and discs of several depths and layers, turned and scaled, some overlapping, one far away.
    std::string scene = "node Board\n";
    for (int i = 0; i < 60; ++i) {
        // Eight to a row, set closer than many of the shapes are long, so that neighbours overlap.
        const int column = i % 8, row = i / 8;
        const float x = static_cast<float>(column) * 1.3f - 4, y = static_cast<float>(row) * 1.1f - 4;
        // Depths on both sides of zero, many of them shared.
        scene += fmt::format("  node N{} pos={},{} rot={} scale={},1 depth={} layer={}\n", i, x, y, i * 37 % 360,
                             i % 3 == 0 ? -1.5 : 0.8, i % 5 - 2, i % 4);
        scene += i % 2 == 0 ? fmt::format("    CircleCollider radius={}\n", 0.2 + (i % 7) * 0.15)
                            : "    PolygonCollider outlines=[[-1,-0.2 1,-0.2 1,0.2 -1,0.2]]\n";
    }
    scene += "  node Away pos=900,-900\n    CircleCollider radius=2\n";
    Build(scene);

    std::vector<CircleQuery> circles;
    for (int i = 0; i < 200; ++i) {
        // Twenty to a row over the same area as the colliders. Every fourth circle has a radius of
        // 0 and asks about a single point.
        const int column = i % 20, row = i / 20;
        const Vec2 center{static_cast<float>(column) * 0.55f - 5.5f, static_cast<float>(row) * 0.9f - 5};
        // Half of the deepest reaches are a depth that colliders have, which they still admit; a few are no number.
        const float deepest = i % 25 == 3 ? NAN : static_cast<float>(i % 5) - (i % 2 == 0 ? 1.5f : 2.f);
        // The narrower mask admits layers 0 and 2 only.
        circles.push_back({center, (i % 4) * 0.3f, {.layerMask = i % 3 == 0 ? ~0u : 0b101u, .maxDepth = deepest}});
    }
    // Asks each circle alone and takes that as the truth for both ways of asking together, in the
    // order of the colliders as well as in their number.
    const auto compare = [](std::span<const CircleQuery> circles) {
        const auto answers = Physics::OverlapCircles(circles);
        ASSERT_EQ(answers.size(), circles.size());
        // Asked again with the bounds of a state recorded just before.
        OverlapState now;
        Physics::RecordOverlapState(now);
        CircleAnswers recorded;
        Physics::OverlapCircles(circles, now, recorded);
        // There is one start more than there are circles: the answers of circle i run from
        // start[i] up to start[i + 1], and each is an index into `colliders`.
        ASSERT_EQ(recorded.start.size(), circles.size() + 1);
        int found = 0;
        for (size_t i = 0; i < circles.size(); ++i) {
            SCOPED_TRACE(i);
            const auto alone = Physics::OverlapCircle(circles[i].center, circles[i].radius, circles[i].filter);
            ASSERT_EQ(answers[i].size(), alone.size());
            ASSERT_EQ(recorded.start[i + 1] - recorded.start[i], alone.size());
            for (size_t j = 0; j < alone.size(); ++j) {
                EXPECT_EQ(answers[i][j].Get(), alone[j].Get());
                EXPECT_EQ(recorded.colliders[recorded.found[recorded.start[i] + j]], alone[j].Get());
            }
            found += static_cast<int>(alone.size());
        }
        // Keeps the comparison from passing on answers that are nearly all empty.
        EXPECT_GT(found, 200);
    };
    // Without a circle far away, the circles are spread over many cells, and most meet more than one.
    compare(circles);
    // Circles that differ from another only in how deep they reach, as the screws of a pile do, asked apart from it:
    // a reach that is no number admits nothing, and -0 what 0 does. Beside them, circles at the same places that start
    // deeper or see other layers.
    for (int i = 0; i < 200; i += 7) {
        for (const float deepest : {-1.f, 2.5f, NAN, -0.f, 0.f, 1.f, 9.f}) {
            // Copied before it is changed and added, since growing the vector may move its
            // elements. The outer loop stops at the first 200, so added circles are not varied
            // again.
            CircleQuery stacked = circles[i];
            stacked.filter.maxDepth = deepest;
            circles.push_back(stacked);
        }
        CircleQuery shallower = circles[i];
        shallower.filter.minDepth = 0;
        shallower.filter.maxDepth = 9;
        circles.push_back(shallower);
        CircleQuery otherLayers = circles[i];
        // Layer 1 alone, which the narrower mask above leaves out.
        otherLayers.filter.layerMask = 0b10u;
        otherLayers.filter.maxDepth = 9;
        circles.push_back(otherLayers);
        // A stack whose first circle's reach is no number, and a circle of such a reach alone.
        for (const float deepest : {NAN, 9.f, 2.5f}) {
            CircleQuery nanFirst = circles[i];
            nanFirst.filter.minDepth = -4;
            nanFirst.filter.maxDepth = deepest;
            circles.push_back(nanFirst);
        }
        CircleQuery lone = circles[i];
        lone.filter.minDepth = -3;
        lone.filter.maxDepth = NAN;
        circles.push_back(lone);
    }
    compare(circles);
    // Lies inside Away, 1.5 from its middle, and stretches the area that the circles span to
    // hundreds of units. The circle after it covers the whole board at once.
    circles.push_back({{900, -898.5f}, 0.1f, {}});
    circles.push_back({{0, 0}, 20, {}});
    compare(circles);
}

// Records the state before and after each change and wants the two to differ, and to be equal when
// nothing but time has passed. The scene has no rigid bodies, so nothing in it moves by itself.
TEST_F(PhysicsTest, TheOverlapStateChangesWithAllThatAnAnswerDependsOn) {
    constexpr std::string_view kBoard = R"(
node Board
  node Plank pos=0.5,0
    PolygonCollider outlines=[[-1,-1 1,-1 1,1 -1,1]]
  node Screw pos=-0.5,0
    CircleCollider
)";
    const std::vector<std::pair<std::string_view, std::function<void(Node&)>>> changes = {
        {"the board moves",
         [](Node& board) {
             board.SetPosition({0, 0.1f});
         }},
        {"a plank turns", [](Node& board) { board.Find("Plank")->SetRotation(5); }},
        {"a plank's outline changes",
         [](Node& board) {
             board.Find("Plank")->Get<PolygonCollider>()->SetOutlines({{{-1, -1}, {1, -1}, {0, 1}}});
         }},
        {"a screw goes deeper", [](Node& board) { board.Find("Screw")->SetDepth(2); }},
        {"a screw changes layer", [](Node& board) { board.Find("Screw")->SetLayer(3); }},
        {"a screw stops", [](Node& board) { board.Find("Screw")->Get<CircleCollider>()->SetEnabled(false); }},
        {"a plank is replaced by its like",
         [](Node& board) {
             // The new plank has the same shape and place but is another collider, and since
             // answers name colliders, the state must count it as a change.
             DestroyNow(board.Find("Plank"));
             Build("node Plank pos=0.5,0\n  PolygonCollider outlines=[[-1,-1 1,-1 1,1 -1,1]]\n", Ref<Node>(&board));
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Each change gets a board of its own, which is destroyed at the end so that the next
        // state holds nothing of it.
        const Ref<Node> board = Build(kBoard);
        OverlapState before, after;
        Physics::RecordOverlapState(before);
        RunSeconds(0.5f);
        Physics::RecordOverlapState(after);
        EXPECT_EQ(before, after);
        change(*board);
        Physics::RecordOverlapState(after);
        EXPECT_NE(before, after);
        DestroyNow(board);
    }
}

/// Whether the circle touches the outlines placed by `toWorld`, from every edge of them.
bool TouchesEveryEdge(const std::vector<Polygon>& outlines, const Affine& toWorld, Vec2 center, float radius) {
    bool inside = false;
    for (const Polygon& outline : outlines)
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = toWorld.Point(outline[i]), b = toWorld.Point(outline[(i + 1) % outline.size()]);
            // How far along the edge the nearest point lies, held between its ends. An edge
            // without length would divide by zero, so its first corner is taken.
            const float along =
                glm::dot(b - a, b - a) > 0 ? Clamp01(glm::dot(center - a, b - a) / glm::dot(b - a, b - a)) : 0;
            if (glm::distance(center, Lerp(a, b, along)) <= radius) return true;
            // Each edge that the ray crosses flips the answer, so a point in a hole is outside
            // again without the hole being marked as one.
            inside ^= CrossesRay(center, a, b);
        }
    return inside;
}

TEST_F(PhysicsTest, APlankTouchesACircleAsItsEveryEdgeSaysWhereverItStands) {
    // A many-cornered star with a hole and a separate sliver, turned, mirrored and stretched.
    std::vector<Polygon> star(3);
    for (int i = 0; i < 40; ++i) {
        // The corners alternate between 3 and 1.6 from the middle, which makes twenty spikes.
        // Every fourth step also adds a corner to the hole, which runs the other way round.
        const float turn = static_cast<float>(i) * 6.2832f / 40, reach = i % 2 == 0 ? 3.f : 1.6f;
        star[0].push_back(reach * Vec2(std::cos(turn), std::sin(turn)));
        if (i % 4 == 0) star[1].push_back(0.7f * Vec2(std::cos(-turn), std::sin(-turn)));
    }
    star[2] = {{3.5f, -0.1f}, {5, -0.1f}, {5, 0.1f}};
    const Ref<Node> plank = Build("node Plank pos=0.3,-0.2 rot=17 scale=-1.2,0.9\n  PolygonCollider\n");
    const Ref<PolygonCollider> collider = plank->Get<PolygonCollider>();
    collider->SetOutlines(star);

    int touching = 0, apart = 0;
    const auto compare = [&](const std::vector<Polygon>& outlines) {
        // Read anew on each call, because the plank is moved between the comparisons.
        const Affine& toWorld = plank->WorldTransform();
        for (int i = 0; i < 1600; ++i) {
            const int column = i % 40, row = i / 40;
            // A grid of 40 by 40 points around the plank, with radii of 0, 0.08 and 0.16 in turn.
            // The uneven spacing puts the points at many distances from the edges.
            const Vec2 center{static_cast<float>(column) * 0.17f - 3.4f, static_cast<float>(row) * 0.19f - 3.8f};
            const float radius = static_cast<float>(i % 3) * 0.08f;
            const bool expected = TouchesEveryEdge(outlines, toWorld, plank->WorldPosition() + center, radius);
            ASSERT_EQ(collider->Overlaps(plank->WorldPosition() + center, radius), expected) << i;
            (expected ? touching : apart) += 1;
        }
    };
    compare(star);
    // Moved, and then given other outlines, it answers for where and what it is now.
    plank->SetLocalPosition({-1.1f, 0.6f});
    plank->SetRotation(-71);
    compare(star);
    const std::vector<Polygon> bar{{{-3, -0.3f}, {3, -0.3f}, {3, 0.3f}, {-3, 0.3f}}};
    // The same collider gets new outlines without being moved, so anything it remembers of the old
    // ones would show here.
    collider->SetOutlines(bar);
    compare(bar);
    // A hole beside the middle, which a box of points surely inside has to keep clear of.
    const std::vector<Polygon> holed{bar[0], {{0.5f, -0.2f}, {1.5f, -0.2f}, {1.5f, 0.2f}, {0.5f, 0.2f}}};
    collider->SetOutlines(holed);
    compare(holed);
    collider->SetOutlines(bar);
    // A radius below zero, or no number, narrows the edges' answer even at the middle of an upright plank.
    plank->SetRotation(0);
    plank->SetScale(1);
    for (const float radius : {-1.f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(collider->Overlaps(plank->WorldPosition(), radius)) << radius;
    // Starts as the first corner alone and grows to take in the others, which gives the exact box
    // in the world.
    Rect corners{plank->ToWorld(bar[0][0]), plank->ToWorld(bar[0][0])};
    for (const Vec2 corner : bar[0]) corners = corners.Including(plank->ToWorld(corner));
    EXPECT_EQ(collider->Bounds(), corners);
    // The four comparisons give 6400 answers, and both kinds have to be common for the agreement
    // to mean something.
    EXPECT_GT(touching, 1000);
    EXPECT_GT(apart, 1000);
}

// Needs no scene and so no fixture: the outlines go straight into SplitConvex.
TEST(ConvexSplitTest, PiecesAreConvexAndAddUpToTheShape) {
    // Alternates between the outer and the inner radius; with both the same it gives a regular
    // polygon, so star(4, 6, 6) is a square.
    const auto star = [](int corners, float outer, float inner, Vec2 centre = {}) {
        Polygon polygon;
        for (int i = 0; i < corners; ++i)
            polygon.push_back(centre + Direction(-360.f * i / corners) * (i % 2 ? inner : outer));
        return polygon;
    };
    // A star with deep notches, a ring, a square with three holes, and an L with extra corners in
    // the middle of straight sides.
    const std::vector<Polygon> shapes[] = {
        {star(10, 3, 1)},
        {star(40, 3, 3), star(32, 2, 2)},
        {star(4, 6, 6), star(4, 1, 1, {-2, 0}), star(4, 1, 1, {2, 0}), star(8, 0.8f, 0.4f)},
        {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}}},
    };
    for (const auto& outlines : shapes) {
        // The loop below takes away the outer outline as well as the holes, so it is counted twice
        // here. For the L, of area 3, that leaves 6 - 3 = 3 for the pieces to fill.
        float missing = 2 * std::abs(SignedArea(outlines[0]));
        for (const Polygon& outline : outlines) missing -= std::abs(SignedArea(outline));
        for (const Polygon& piece : SplitConvex(outlines)) {
            EXPECT_LE(piece.size(), kMaxConvexCorners);
            // No three neighbouring corners may turn the wrong way; the small tolerance admits
            // corners on a straight line.
            for (size_t i = 0, n = piece.size(); i < n; ++i)
                EXPECT_GE(SignedArea({piece[i], piece[(i + 1) % n], piece[(i + 2) % n]}), -1e-6);
            missing -= SignedArea(piece);
        }
        EXPECT_NEAR(missing, 0, 1e-3) << outlines.size() << " outlines of " << outlines[0].size();
    }
}

}  // namespace
}  // namespace nuvora
