/*
 * Plays presses, moves and drags through the input and checks who hears them: handlers in the UI,
 * colliders in the world, or nobody. A spy writes each event it gets as a word, and a button
 * counts its clicks. Both keep what they heard until it is taken or reset, so the order of
 * gestures and checks within a test matters.
 */
#include "engine/input/click_dispatcher.h"
#include "engine/input/input.h"
#include "engine/input/raycaster.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "support/input_test.h"

namespace nuvora {
namespace {

// Words are added in the order of the calls, so one comparison checks both which events came and
// their order.
struct Spy final : Component, PressHandler, CrossingHandler, ClickHandler, ColliderHandler {
    std::string heard;

    // Leaves the record empty, so each check covers only what was heard since the one before.
    std::string Take() { return std::exchange(heard, ""); }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnColliderDown(const PointerEvent&) override { heard += "grab "; }
    void OnColliderDrag(const PointerEvent&) override { heard += "pull "; }
};

class PointerTest : public InputTest {
protected:
    // The handler holds `clicks` by reference, so the counter must outlive the button's last
    // click.
    Ref<Node> ShowButton(int& clicks) {
        const Ref<Node> node = Show("node Button size=200\n  Image\n  Button\n");
        node->Get<Button>()->Clicked.Add(nullptr, [&clicks] { ++clicks; });
        return node;
    }
};

TEST_F(PointerTest, TheMouseIsATouch) {
    // The spy sits on the parent and the picture on its child, so events have to climb from what
    // was hit.
    const auto spy = Show("node Pad\n  node Face size=200\n    Image\n")->Add<Spy>();
    MoveTo({0, 0});
    EXPECT_EQ(spy->Take(), "");
    Tap({0, 0});
    EXPECT_EQ(spy->Take(), "enter down up click exit ");
    // The face reaches 100 to each side, so a release at 300 is outside: the exit comes before the
    // up, and there is no click.
    Drag({0, 0}, {300, 0});
    EXPECT_EQ(spy->Take(), "enter down exit up ");
    Press({0, 0});
    // Losing the focus costs the press its click, even though the release is still over the face.
    Input::Push(FocusChanged{false});
    Release({0, 0});
    EXPECT_EQ(spy->Take(), "enter down up exit ");
}

TEST_F(PointerTest, ScrollingLetsGoOfTheButtonUnderTheFinger) {
    const auto list = Show(R"(node List size=400
  ScrollView
  node Content size=400,2000
    Image
)");
    const auto spy = list->Find("Content")->Add<Spy>();
    // Six units still count as a tap; a hundred become a scroll, which takes the click although
    // the finger never leaves the content.
    Drag({0, 0}, {0, 6});
    EXPECT_EQ(spy->Take(), "enter down up click exit ");
    Drag({0, 0}, {0, 100});
    EXPECT_EQ(spy->Take(), "enter down up exit ");
}

TEST_F(PointerTest, ACoverBlocksUnlessItIsSwitchedOutOfTheWay) {
    int clicks = 0;
    ShowButton(clicks);
    // Each way must be enough by itself. The last works through the mask: the face stays 500 wide
    // but is cut to 10, so a tap at 50,50 misses it and still lands on the button, which reaches
    // to 100.
    const std::vector<std::function<void(Node&)>> ways = {
        [](Node& cover) { cover.Get<Raycaster>()->SetEnabled(false); },
        [](Node& cover) { cover.Get<Canvas>()->SetEnabled(false); },
        [](Node& cover) { cover.Get<CanvasGroup>()->SetBlocksRaycasts(false); },
        [](Node& cover) { cover.SetSize(Vec2(10)); },
    };
    for (const auto& clear : ways) {
        clicks = 0;
        const auto cover = Show(
            "node Cover size=500\n  Canvas\n  Raycaster\n  CanvasGroup\n  RectMask\n  node Face size=500\n    Image\n");
        Tap({50, 50});
        EXPECT_EQ(clicks, 0);
        clear(*cover);
        Tap({50, 50});
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(PointerTest, TheNearestColliderIsTappedUnlessUiIsDrawnOverIt) {
    const auto far = Build("node Far depth=1\n  CircleCollider radius=1\n")->Add<Spy>();
    const auto near = Build("node Near\n  SpriteRenderer size=1\n  CircleCollider radius=1\n")->Add<Spy>();
    // Nearer than the other two but without a handler, so it must not keep the press from the one
    // behind it.
    Build("node Sensor depth=-1\n  CircleCollider radius=1\n");
    Drag({0, 0}, {400, 0}, 2);
    EXPECT_EQ(near->Take(), "grab pull pull ");

    Show("node Dim size=500\n  Image\n");
    Tap({0, 0});
    EXPECT_EQ(near->Take(), "");
    // The sprite beside the collider decides whether the UI covers it: once drawn above the
    // dimming picture, it is tapped again.
    near->GetNode().Get<SpriteRenderer>()->SetSortingLayer(SortingLayer::UI);
    near->GetNode().Get<SpriteRenderer>()->SetSortingOrder(800);
    Tap({0, 0});
    EXPECT_EQ(near->Take(), "grab ");
    EXPECT_EQ(far->Take(), "");
}

TEST_F(PointerTest, UiOverAColliderTakesTheTapOnlyWhileItsRaycasterRuns) {
    const auto pin = Build("node Pin\n  CircleCollider radius=1\n")->Add<Spy>();
    const Ref<Node> cover = Show(
        "node Cover size=500\n  Canvas\n  Raycaster\n  node Inner size=300\n    Raycaster enabled=false\n    Image\n");
    const Ref<Raycaster> inner = cover->Find("Inner")->Get<Raycaster>();
    // The steps build on each other, so their order matters, and the destruction must come last.
    // An empty string means that the UI took the tap. At first the picture's own raycaster is off,
    // and the running one further up does not stand in for it.
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[] {}, "grab "},
        {[&] { inner->SetEnabled(true); }, ""},
        {[&] { cover->SetActive(false); }, "grab "},
        {[&] { cover->SetActive(true); }, ""},
        {[&] { inner->GetNode().Get<Image>()->SetRaycastTarget(false); }, "grab "},
        {[&] { inner->GetNode().Get<Image>()->SetRaycastTarget(true); }, ""},
        {[&] { DestroyNow(cover); }, "grab "},
    };
    for (const auto& [change, heard] : steps) {
        change();
        Tap({0, 0});
        EXPECT_EQ(pin->Take(), heard);
    }
}

TEST_F(PointerTest, TheClickDispatcherEndsWithItsOwner) {
    int clicks = 0;
    ShowButton(clicks);
    const Ref<Node> owner = Node::Create("Gate");
    bool open = false;
    // A click reaches the button only if this calls `deliver`.
    ClickDispatcher::Replace(owner, [&](const PointerEvent&, const Action& deliver) {
        if (open) deliver();
    });
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    open = true;
    Tap({0, 0});
    // Shut again first, so that the third tap can only count because the dispatcher went with its
    // owner.
    open = false;
    DestroyNow(owner);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TwoQuickTapsDoNotBothReachAButtonThatCloses) {
    int clicks = 0;
    const Ref<Node> node = ShowButton(clicks);
    node->Get<Button>()->Clicked.Add(nullptr, [&] { Destroy(node); });
    using enum PointerInput::Phase;
    // Both taps are queued before a frame runs, so the second is already waiting when the first
    // closes the button.
    for (const auto phase : {Down, Up, Down, Up}) Input::Push(PointerInput{phase, 540, 960});
    RunFrames(2);
    // With nothing left waiting, the single click means that the second tap was handled without
    // reaching the button, not that it is still to come.
    EXPECT_TRUE(Input::Idle());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace nuvora
