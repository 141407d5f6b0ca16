/*
 * Runs controllers written as short texts against a small tree and reads the nodes back after set
 * times. The fixture builds a root with two limbs, and `Make` puts an Animator or a Skeleton on
 * that root, from where the tracks find their nodes. The events in the texts call methods of the
 * Stagehand on the same root, which notes cues, switches states or destroys the tree.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/register.h"
#include "support/engine_test.h"

namespace nuvora {

// Gives the events something to call and the alpha track a color to change. What the texts use has
// to be listed in NV_COMPONENT; a name that is not, such as Bow, is reported as a mistake.
class Stagehand final : public Component {
public:
    std::string cues;
    Color color;

    void Cue(const std::string& name) { cues += name; }
    void Land() { GetNode().Get<Animator>()->Play("Down"); }
    void Leave() { DestroyNow(&GetNode()); }

    NV_COMPONENT(Stagehand, Component, color, Cue, Land, Leave)
};
NV_REGISTER(Stagehand)

namespace {

class AnimationTest : public EngineTest {
protected:
    template <class Player>
    Ref<Player> Make(std::string_view controller) {
        const Ref<Player> player = root->Add<Player>();
        player->SetController(AnimatorController::Parse(controller, "Test.controller"));
        return player;
    }

    // Has to be declared before the limbs and the hand, whose initializers search it.
    Ref<Node> root = Build("node Root\n  Stagehand\n  node Arm pos=10,20\n  node Leg");
    Ref<Node> arm = root->Find("Arm"), leg = root->Find("Leg");
    Ref<Stagehand> hand = root->Get<Stagehand>();
};

TEST_F(AnimationTest, TracksEaseFromKeyToKey) {
    Make<Animator>(R"(
state Open
  Arm Leg scale 0=0 0.5=2,4,OutQuad 1=1
  Arm dy 0=0 1=8
  Leg active 0=true 0.3=false
  self alpha delay=0.25 0=0.5 1=1
)");
    // Halfway to the key at 0.5, OutQuad has covered 0.75 of the way, so y is 3 of 4. The `dy`
    // track adds to the place the arm was built at: 20 + 8 * 0.25 = 22.
    RunSeconds(0.25);
    EXPECT_NEAR(leg->Scale().y, 3, 1e-3);
    EXPECT_NEAR(arm->Position().y, 22, 1e-3);
    EXPECT_NEAR(hand->color.a, 0.5, 1e-3);
    EXPECT_TRUE(leg->Active());
    RunSeconds(2);
    EXPECT_EQ(arm->Scale(), Vec2(1));
    EXPECT_FALSE(leg->Active());
}

TEST_F(AnimationTest, EventsFireOnceInOrderAndMayLeaveTheStateOrTheScene) {
    const auto animator = Make<Animator>(R"(
state Idle loop=true length=0.5
  event 0 Cue i
state Up
  event 0.1 Land
  event 0.1 Cue never
state Down next=Gone
  event 0.2 Cue b
  event 0 Cue a
state Gone
  Arm x 0=0 1=1
  event 0.5 Leave
)");
    // Idle starts at 0, 0.5 and 1, which gives three cues. Land then leaves Up, so the second
    // event of the same moment must not fire, and Down fires by time, not in the order written.
    RunSeconds(1.25);
    animator->Play("Up");
    RunSeconds(0.5);
    EXPECT_EQ(hand->cues, "iiiab");
    RunSeconds(1);
    EXPECT_FALSE(root);
}

TEST_F(AnimationTest, ParametersSwitchStatesAndLayersRunSideBySide) {
    const auto animator = Make<Animator>(R"(
state Open
  when state 1 play Shut
state Shut
  Arm x 0=5
layer Red
  state Off
  state On
    Leg x 0=0 1=10
)");
    animator->Play("On", animator->LayerIndex("Red"));
    animator->SetInteger("state", 1);
    RunSeconds(0.5);
    EXPECT_EQ(arm->Position().x, 5);
    EXPECT_NEAR(leg->Position().x, 5, 1e-3);
    animator->Rebind();
    RunFrames();
    EXPECT_EQ(arm->Position().x, 10);
    EXPECT_EQ(animator->CurrentState(1), "Off");
}

TEST_F(AnimationTest, ASkeletonQueuesClipsAndRestsTheLimbsThatAClipLeavesOut) {
    const auto skeleton = Make<Skeleton>("state wave\n  Arm rot 0=0 0.5=90\nstate idle\n  Leg rot 0=0 1=10");
    int completions = 0;
    skeleton->Play("wave", false, root, [&] { ++completions; });
    skeleton->Queue("idle", true);
    RunSeconds(0.55);
    // Just after the wave has ended at 90 degrees, the arm is on its way back to rest, not there
    // at a jump.
    EXPECT_THAT(arm->Rotation(), testing::AllOf(testing::Gt(10), testing::Lt(80)));
    RunSeconds(2.45);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(arm->Rotation(), 0);
    // Idle has looped for 2.5 seconds, so it stands halfway from 0 to 10.
    EXPECT_NEAR(leg->Rotation(), 5, 0.2);
}

TEST_F(AnimationTest, MistakesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"state A\n  Tail x 0=1", ":2: no node Tail"},
        {"state A\n  Arm alpha 0=1", ":2: Arm in Root has no alpha"},
        {"state A\n\n  event 1 Bow", ":3: no component of Root lists Bow"},
        {"state A\n  Arm x 0=1,OutBak", ":2: OutBak is no"},
        {"state A\n  Arm x 1=1 0=0", ":2: the keys are out of order"},
        {"state A next=B", ":1: this layer has no state B"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Make<Animator>(text)->Validate(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace nuvora
