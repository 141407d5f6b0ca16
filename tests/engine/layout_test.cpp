/*
 * Checks rows, columns, grids and fitters on small trees. Some tests let frames run, as in play,
 * to see what makes a layout run again; others call the layout directly. The expected numbers
 * follow from the sizes in the texts.
 */
#include "engine/ui/layout.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using LayoutTest = EngineTest;

/// Left, top, width and height in the parent, with y downwards.
Vec4 Box(const Ref<Node>& node) {
    const Rect parent = node->Parent()->LocalRect();
    const Rect own = node->LocalRect();
    // The top is the distance between the two upper edges, which turns the upward y around.
    return {node->LocalPosition().x + own.min.x - parent.min.x, parent.max.y - node->LocalPosition().y - own.max.y,
            own.Width(), own.Height()};
}

TEST_F(LayoutTest, ARowFollowsItsChildrenButLeavesThemAloneInBetween) {
    const auto row = Build(R"(node Row size=400,100
  RowLayout spacing=20
  node A size=100,50
  node B size=60,100 pivot=0,0
  node Badge size=500
    LayoutElement ignoreLayout=true
)");
    RunFrames();
    // The children take 100 + 20 + 60 = 180 of 400, so the row starts at 110 and B at 230. Badge
    // takes no part, and the pivot of B makes no difference.
    EXPECT_EQ(Box(row->Find("A")), Vec4(110, 25, 100, 50));
    EXPECT_EQ(Box(row->Find("B")), Vec4(230, 0, 60, 100));

    // Moving a child does not run the layout again, so B stays where it was put until A changes
    // size.
    row->Find("B")->SetPosition({7, 7});
    RunFrames();
    EXPECT_EQ(row->Find("B")->Position(), Vec2(7));
    row->Find("A")->SetSize({200, 50});
    RunFrames();
    EXPECT_EQ(Box(row->Find("B")).x, 280);
    row->Find("A")->SetActive(false);
    RunFrames();
    EXPECT_EQ(Box(row->Find("B")).x, 170);
}

TEST_F(LayoutTest, RoomIsSharedByFlexibilityAndTakenBackTowardsTheMinimum) {
    const auto row = Build(R"(node Row
  RowLayout controlWidth=true
  node A
    LayoutElement minWidth=50 preferredWidth=100 flexibleWidth=1
  node B
    LayoutElement preferredWidth=100 flexibleWidth=3
)");
    // At 600 the 400 left over are shared 1 to 3. At 125 both stand halfway between minimum and
    // preferred width. At 10 the minimum of A wins, even though it overflows the row.
    for (const auto [room, a, b] : {std::array{600.f, 200.f, 400.f}, {125, 75, 50}, {10, 50, 0}}) {
        row->SetSize({room, 10});
        Layout::Update();
        EXPECT_EQ(row->Find("A")->Size().x, a);
        EXPECT_EQ(row->Find("B")->Size().x, b);
    }
}

TEST_F(LayoutTest, HeightsFollowFromWidthsThroughNestedFitters) {
    const auto column = Build(R"(node Column size=320,0
  ColumnLayout padding=10 controlWidth=true expandWidth=true
  SizeFitter vertical=Preferred
  node Grid
    GridLayout cellSize=100,40
    SizeFitter vertical=Preferred
    node A
    node B
    node C
    node D
  node Label
    Text text="One"
    SizeFitter vertical=Preferred
)");
    Layout::Rebuild(*column);
    const float line = column->Find("Label")->Size().y;
    // The padding leaves 300, which is three cells, so D begins the second row. The column is then
    // 20 of padding, 80 of grid and the label.
    EXPECT_EQ(Box(column->Find("D")), Vec4(0, 40, 100, 40));
    EXPECT_FLOAT_EQ(column->Size().y, 100 + line);

    column->GetInChildren<Text>()->SetText("A good many more words than one line can hold");
    RunFrames();
    EXPECT_GT(column->Size().y, 100 + 2 * line);
}

TEST_F(LayoutTest, AspectFittersFitOrCover) {
    const auto frame = Build(
        "node Frame size=400,100\n  node Fit\n    AspectFitter ratio=2\n  node Cover\n    AspectFitter ratio=2 "
        "mode=CoverParent\n");
    RunFrames();
    // The height of 100 limits the fitted box to 200 across, while covering needs the full 400 and
    // so a height of 200.
    EXPECT_EQ(frame->Find("Fit")->Size(), Vec2(200, 100));
    EXPECT_EQ(frame->Find("Cover")->Size(), Vec2(400, 200));
}

}  // namespace
}  // namespace nuvora
