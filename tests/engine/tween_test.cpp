/*
 * Steps the engine frame by frame and compares node transforms and callback order with values
 * worked out by hand. Fixture tests share one node and one string, to which callbacks append
 * letters, so the string proves their order. Frame counts rest on a step of 1/60 s: 45 frames make
 * 0.75 s.
 */
#include "engine/tween/tween.h"

#include "engine/scene/node.h"
#include "platform/time.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

class TweenTest : public EngineTest {
protected:
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<Node> node = Node::Create("Box");
    std::string notes;
};

TEST(EaseTest, MatchesTheStandardFormulas) {
    // Pairs hold the input and the expected output. OutBounce at 0.2 is still on its first arc:
    // 7.5625 * 0.2 * 0.2 = 0.3025.
    const std::pair<Ease, Vec2> cases[] = {
        {Ease::Linear, {0.3f, 0.3f}},         {Ease::Step, {0.99f, 0}},
        {Ease::OutQuad, {0.5f, 0.75f}},       {Ease::InOutSine, {0.25f, 0.1464f}},
        {Ease::InOutQuart, {0.75f, 0.9688f}}, {Ease::OutBack, {0.5f, 1.0877f}},
        {Ease::OutBounce, {0.5f, 0.7656f}},   {Ease::OutBounce, {0.2f, 0.3025f}},
        {Ease::OutElastic, {0.15f, 1.3536f}},
    };
    for (const auto& [ease, point] : cases) EXPECT_NEAR(Evaluate(ease, point.x), point.y, 1e-3) << EnumName(ease);
}

TEST(EaseTest, ACurvePassesItsPointsWithoutOvershoot) {
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
    // Both inner keys have height 1, so a curve that overshot between them would read above 1 at
    // 0.4.
    const Curve curve{{{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnAHiddenNode) {
    node->SetActive(false);
    const Tween tween = Tween::MoveBy(node, {0, 10}, 0.5f).Delay(0.25f).OnStart(node, Note('s'));
    tween.OnComplete(node, Note('c')).OnKill(node, Note('k'));
    RunFrames(10);
    // Frame 10 still lies in the 15-frame delay, so the move must start from this y of 100. Its 30
    // frames then end on the 45th.
    node->SetPosition({3, 100});
    RunFrames(34);
    EXPECT_EQ(notes, "s");
    RunFrames(1);
    EXPECT_EQ(node->Position(), Vec2(3, 110));
    EXPECT_EQ(notes, "sck");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInOneLongStep) {
    const Tween sequence = Tween::Sequence(node)
                               .AppendCallback(Note('a'))
                               .Append(Tween::LocalMoveX(node, 4, 0.5f).OnComplete(node, Note('c')))
                               .Join(Tween::ScaleTo(node, 2, 0.3f))
                               .AppendInterval(0.25f)
                               .AppendCallback(Note('d'))
                               .Insert(1, Tween::MoveBy(node, {1, 0}, 0.2f))
                               .OnComplete(node, Note('e'));
    // The move and the interval reach 0.75, and the join adds nothing; the tween inserted at 1
    // runs until 1.2 and sets the length.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.2f);
    RunSeconds(0.25);
    EXPECT_NEAR(node->Position().x, 2, 1e-4);
    sequence.Complete();
    EXPECT_EQ(notes, "acde");
    EXPECT_EQ(node->Position().x, 5);
    EXPECT_EQ(node->Scale(), Vec2(2));
}

TEST_F(TweenTest, LoopsRepeatCallbacksAndYoyoComesBack) {
    const auto there = [&] {
        return Tween::Sequence(node).Append(Tween::LocalMoveX(node, 1, 0.1f)).Append(Tween::LocalMoveX(node, 3, 0.1f));
    };
    there().AppendCallback(Note('x')).Loops(3);
    RunSeconds(0.25);
    // A pass lasts 0.2 s, so this is 0.05 s into the second one, halfway from 0 to 1 again.
    EXPECT_NEAR(node->Position().x, 0.5, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(notes, "xxx");

    node->SetPosition({0, 0});
    there().Loops(2, LoopType::Yoyo);
    RunSeconds(0.25);
    // The second pass runs backwards, so 0.25 s maps to 0.15 s, halfway between 1 and 3.
    EXPECT_NEAR(node->Position().x, 2, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(node->Position().x, 0);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndSkipsCallbacksOfADeadOwner) {
    const Ref<Node> owner = Node::Create("Row"), other = Node::Create("Other");
    // Destroying the target in mid-sequence ends it without 'a', and without 'b' too, although the
    // owner of 'b' is alive.
    Tween::Sequence(node)
        .AppendCallback([&] { DestroyNow(node), DestroyNow(owner); })
        .AppendCallback(Note('a'))
        .OnKill(other, Note('b'));
    Tween::ScaleTo(node, 2, 0.1f).OnComplete(other, Note('c'));
    Tween::ScaleTo(other, 2, 0.1f).OnComplete(owner, Note('d'));
    RunSeconds(0.2);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(other->Scale(), Vec2(2));
}

TEST_F(TweenTest, PausesRestartsAndIsKilledById) {
    const Ref<Node> id = Node::Create("Id");
    const Tween tween = Tween::LocalMoveX(node, 6, 0.1f).AutoKill(false).Id(id).OnComplete(node, Note('c')).Pause();
    RunSeconds(0.2);
    EXPECT_EQ(node->Position().x, 0);
    tween.Play();
    RunSeconds(0.5);
    tween.Restart();
    // Three of six frames bring x to 3, and the kill leaves it there without a second 'c'.
    RunFrames(3);
    Tween::KillAll(id);
    RunSeconds(0.5);
    EXPECT_NEAR(node->Position().x, 3, 1e-3);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndRealTimeIgnoresTheScale) {
    Time::SetScale(0);
    // The path is 3 + 1 = 4 long, so half the time covers 2 units. Sharing the time equally
    // between the legs would give 3.
    Tween::Path(node, {{3, 0}, {3, 1}}, 1).RealTime();
    // The turn goes backwards by 10 degrees, so halfway is -5, read as 355.
    Tween::RotateTo(node, 350, 1).RealTime();
    Tween::ScaleTo(node, 2, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(node->Position().x, 2, 1e-3);
    EXPECT_NEAR(node->Rotation(), 355, 1e-2);
    EXPECT_EQ(node->Scale(), Vec2(1));
}

}  // namespace
}  // namespace nuvora
