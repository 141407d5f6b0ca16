/*
 * Exercises lists that keep nodes for visible rows only, and the column and grid layouts that
 * place those rows. List tests record creation and hiding as a string such as "-0+4", so both the
 * rows and the order of events are checked. Layout tests need no row nodes: they ask for
 * rectangles computed from counts and sizes.
 */
#include "devtools/vlist/ui_list.h"
#include "devtools/vlist/virtual_grid_layout_group.h"
#include "devtools/vlist/virtual_horizontal_or_vertical_layout_group.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "support/input_test.h"

namespace nuvora::VirtualList {
namespace {

class VirtualListTest : public InputTest {
protected:
    /// Rows of 50 in a viewport of 200.
    Ref<UIList> ShowList(int rows) {
        const Ref<UIList> list = Show(R"(node List size=300,200
  Image
  ScrollView
  node Content anchor=stretch-top pivot=top
    VirtualVerticalLayoutGroup
    SizeFitter vertical=Preferred
    UIList PreferredHeight=50
)")
                                     ->GetInChildren<UIList>();
        list->SetTemplate(Template::Parse("node Row\n  LayoutElement\n", "row"));
        // The listeners are added before InitListView, so the first rows are heard too.
        list->OnItemCreated.Add(&_listener,
                                [this](int index, const Ref<Node>&) { _heard += "+" + std::to_string(index); });
        list->OnItemHided.Add(&_listener, [this](int index) { _heard += "-" + std::to_string(index); });
        list->InitListView(rows, true);
        return list;
    }

    // Reading empties the record, so each call returns what happened since the last one.
    std::string Heard() { return std::exchange(_heard, ""); }

private:
    std::string _heard;
    Object _listener;
};

TEST_F(VirtualListTest, RowsComeAndGoAtTheEdgesInRecycledItems) {
    const Ref<UIList> list = ShowList(100);
    EXPECT_EQ(Heard(), "+0+1+2+3");
    const Ref<Node> first = list->GetItem(0);
    list->GetNode().SetPosition({0, 50});
    RunFrames();
    // Moving by 50 is exactly one row. Row 0 is released before row 4 is made, which lets row 4
    // take over its node.
    EXPECT_EQ(Heard(), "-0+4");
    EXPECT_EQ(list->GetItem(4), first);
    // The viewport's 200 units span 1 to -1 in the world, so the lowest of four rows runs from
    // -0.5 to -1 with its centre at -0.75.
    EXPECT_NEAR(first->WorldPosition().y, -0.75, 1e-4);
    // Position 0 is the bottom end of the list.
    list->ScrollRect()->SetVerticalPosition(0);
    RunFrames();
    EXPECT_EQ(Heard(), "-1-2-3-4+96+97+98+99");
}

TEST_F(VirtualListTest, TenThousandRowsNeedFiveItemsAndNeverLeaveAGap) {
    const Ref<UIList> list = ShowList(10'000);
    list->ScrollRect()->SetVerticalPosition(0.5f);
    Drag({0, -90}, {0, 400}, 5);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        const std::vector<Ref<Node>> items = list->GetAllItem();
        EXPECT_GE(items.front()->WorldRect().max.y, 0.99f);
        EXPECT_LE(items.back()->WorldRect().min.y, -0.99f);
    }
    // Between row edges the viewport touches five rows: from offset 25 to 225 it meets rows 0 to
    // 4.
    EXPECT_EQ(list->GetNode().ChildCount(), 5);
}

TEST_F(VirtualListTest, CleaningLeavesNothingToReuse) {
    const Ref<UIList> list = ShowList(10);
    list->VirtualLayout()->ChangeChildrenCount(2, 0, 50);
    EXPECT_EQ(Heard(), "+0+1+2+3-2-3");
    list->Clean();
    list->Refresh(2);
    // Clean hides rows without telling the listeners, so no "-0-1" appears. Two children mean the
    // old nodes are gone, not kept for reuse.
    EXPECT_EQ(Heard(), "+0+1");
    EXPECT_EQ(list->GetNode().ChildCount(), 2);

    list->SetTemplate(nullptr);
    list->InitListView(1, false);
    RunFrames();
    EXPECT_TRUE(Logged("can not create item0"));
}

TEST_F(VirtualListTest, AColumnSharesOrAlignsItsSpareRoom) {
    const auto column =
        Build("node Column size=100,300\n  VirtualVerticalLayoutGroup spacing=10\n")->Get<VirtualVerticalLayoutGroup>();
    column->InitChildren(3, 20, 50);
    // Three rows of 50 and two gaps of 10 take 170 of 300. The spare 130 is shared, 43.33 each, so
    // row 2 starts at 2 * (93.33 + 10) = 206.67.
    EXPECT_NEAR(column->GetChildRect(2).max.y, -206.67, 0.01);
    column->SetChildForceExpandHeight(false);
    column->SetAlignment(ChildAlignment::MiddleCenter);
    RunFrames();
    // Without expansion the spare 130 is split above and below, so row 0 starts 65 down. Row 1
    // then sits in the middle of the column, which GetChildCenter counts as 0.
    EXPECT_EQ(column->GetChildRect(0), (Rect{{0, -115}, {100, -65}}));
    EXPECT_EQ(column->GetChildCenter(1), Vec2(0));

    // Setting the value it already has must not request a new layout.
    column->SetSpacing(10);
    EXPECT_FALSE(column->IsDirty());
    column->BindChild(3, Node::Create("View"));
    EXPECT_TRUE(Logged("bindchild out of bound idx:3,len:3"));
}

TEST_F(VirtualListTest, GridsStartInAnyCornerAndSurviveHavingNoSize) {
    const auto grid =
        Build("node Grid size=200,300\n  VirtualGridLayoutGroup constraint=FixedColumnCount startCorner=LowerRight\n")
            ->Get<VirtualGridLayoutGroup>();
    grid->InitChildren(5, 0, 0);
    // Two columns fill from the lower right, right to left and then upwards. Child 4 opens the
    // third row, back in the right column.
    EXPECT_EQ(grid->GetChildRect(0).min, Vec2(100, -300));
    EXPECT_EQ(grid->GetChildRect(4).min, Vec2(100, -100));

    grid->SetConstraint(GridConstraint::FixedRowCount);
    grid->SetConstraintCount(-3);
    EXPECT_EQ(grid->ConstraintCount(), 1);
    grid->InitChildren(0, 0, 0);
    grid->SetConstraint(GridConstraint::Flexible);
    // With no width a column count cannot be found by dividing by the cell size; the seven cells
    // still end up in one row, 40 high.
    grid->SetCellSize({0, 40});
    grid->InitChildren(7, 0, 0);
    EXPECT_EQ(grid->Sizes(1).preferred, 40);
}

}  // namespace
}  // namespace nuvora::VirtualList
