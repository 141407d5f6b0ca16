/*
 * Checks in which order things are drawn, which of them a tap hits, and how a root canvas and the
 * camera fit the screen. Nodes have names of one letter, so an order reads as a string: drawing
 * goes from back to front, hits from the topmost down. Each drawing order is worked out twice, by
 * a fresh object and by one kept through the changes to the scene.
 */
#include "engine/render/draw_order.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_scaler.h"
#include "engine/render/graphic.h"
#include "engine/render/sorting_group.h"
#include "platform/screen.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

class DrawOrderTest : public EngineTest {
protected:
    /// Worked out afresh, and again in the memory of the last order, which must agree.
    std::string Order() {
        _reused.Rebuild();
        std::string names = Names(DrawOrder());
        EXPECT_EQ(Names(_reused), names);
        return names;
    }

    static std::string Names(const DrawOrder& order) {
        std::string names;
        for (const DrawOrder::Step& step : order.Steps()) names += step.drawable->GetNode().Name();
        return names;
    }

    static std::string Hits(Vec2 canvasPoint) {
        std::string names;
        // Canvas units are a hundred to the world unit, hence the division.
        for (const Ref<Graphic>& hit : DrawOrder().GraphicsAt(canvasPoint / 100.f)) names += hit->GetNode().Name();
        return names;
    }

    DrawOrder _reused;
};

TEST_F(DrawOrderTest, GroupsCanvasesAndLiftedPiecesShareOneOrder) {
    const Ref<Node> scene = Build(R"(
node Scene
  node Window
    Canvas sortingOrder=100
    node View
      Canvas
      node e
        Image
        Canvas overrideSorting=true sortingOrder=101
      node d
        Image sortingOrder=500
  node Upper
    SortingGroup sortingOrder=2
    node c
      SpriteRenderer sortingOrder=-5
  node Lower
    SortingGroup sortingOrder=1
    node b
      SortingGroup sortingLayer=UI sortingOrder=950
      SpriteRenderer
    node a depth=-1
      SpriteRenderer
    node _ depth=3
      SpriteRenderer
)");
    // Lower comes before Upper by the order of their groups, whatever b and c ask for inside them.
    // The canvas follows with 100, and e comes after d because its own canvas takes 101, while the
    // 500 of d counts only within View.
    EXPECT_EQ(Order(), "_abcde");
    scene->Find("b")->Get<SortingGroup>()->SetSortAtRoot(true);
    // Sorted at the root, b leaves Lower and competes with its own layer and order, which puts it
    // last.
    EXPECT_EQ(Order(), "_acdeb");
    scene->Find("Upper")->Get<SortingGroup>()->SetEnabled(false);
    // Without its group, c is sorted by its own -5 and falls behind Lower.
    EXPECT_EQ(Order(), "c_adeb");
    scene->Find("View")->Get<Canvas>()->SetEnabled(false);
    scene->Find("a")->SetActive(false);
    EXPECT_EQ(Order(), "c_b");
    // The group now takes the place in the order's memory that the canvas had.
    scene->Find("a")->SetActive(true);
    EXPECT_EQ(Order(), "c_ab");
}

TEST_F(DrawOrderTest, TapsHitTopmostFirstWithinMasksAndGroups) {
    Screen::SetSize(540, 960);
    Build(R"(
node a
  Canvas
  Image
  node List size=200
    RectMask
    node b size=600
      Image color=#00000000
  node Ghost
    CanvasGroup blocksRaycasts=false
    node c size=600
      Image
  node d size=600
    Text text=label
  node e size=600 scale=0
    Image
  node f size=20 pos=300,0
    Image raycastPadding=20
)");
    // A fully transparent image is still hit, but c is let through by its group, d is only text
    // and e has no size.
    EXPECT_EQ(Hits({0, 0}), "ba");
    EXPECT_EQ(Hits({150, 0}), "a");
    // The image ends at 310, and its padding of 20 carries the touch area on to 330.
    EXPECT_EQ(Hits({325, 0}), "fa");
}

TEST_F(DrawOrderTest, RootCanvasCoversTheScreenAtAHundredUnitsToTheWorlds) {
    const Ref<Node> window = Build("node Window\n  Canvas\n  CanvasScaler");
    // The canvas never gets smaller than 1080 by 1920: a taller screen adds height, a wider one
    // adds width.
    const std::pair<Vec2, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{540, 1200}, {1080, 2400}}, {{600, 800}, {1440, 1920}}};
    for (const auto& [screen, canvas] : cases) {
        Screen::SetSize(int(screen.x), int(screen.y));
        RunFrames();
        EXPECT_LT(glm::distance(window->Size(), canvas), 0.01f);
        EXPECT_NEAR(window->Scale().x, 0.01f, 1e-6f);
        EXPECT_LT(glm::distance(Camera::WorldToScreen(window->WorldRect().max), screen), 0.01f);
    }
    window->Get<CanvasScaler>()->SetMatchMode(ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_NEAR(window->Size().x, 1080, 0.01f);

    const Ref<Node> camera = Build("node Camera pos=3,0\n  Camera halfHeight=4");
    // The top right corner of the screen: 3 + 4 * 600 / 800 = 6 across and 4 up.
    EXPECT_EQ(Camera::ScreenToWorld({600, 800}), Vec2(6, 4));
    DestroyNow(camera);
    EXPECT_FLOAT_EQ(Camera::HalfHeight(), 9.6f);
}

}  // namespace
}  // namespace nuvora
