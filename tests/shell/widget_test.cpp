/*
 * Builds small widgets from template text and checks how they react to taps and to changes of
 * size.
 */
#include "engine/ui/toggle.h"
#include "shell/home/click_out_side_close.h"
#include "support/input_test.h"

namespace nuvora {
namespace {

using WidgetTest = InputTest;

TEST_F(WidgetTest, ABubbleClosesOnlyOnATapOutsideIt) {
    const Ref<Node> bubble = Show("node Bubble size=300\n  Image\n  ClickOutSideClose\n");
    int closings = 0;
    bubble->Get<ClickOutSideClose>()->closeAction = [&closings] { ++closings; };
    Tap(bubble);
    EXPECT_EQ(closings, 0);
    // The bubble is 300 wide, and this point lies beyond its edge.
    Tap(Vec2(400, 400));
    EXPECT_EQ(closings, 1);
}

TEST_F(WidgetTest, ACommonToggleShowsOneOfItsLooks) {
    const Ref<Node> toggle =
        Show("node T size=100\n  Image\n  Toggle\n  CommonToggle\n  node OnObject\n  node OffObject\n");
    // The toggle starts off, so the first tap must turn it on and swap the two objects.
    EXPECT_FALSE(toggle->Find("OnObject")->Active());
    Tap(toggle);
    EXPECT_TRUE(toggle->Find("OnObject")->Active());
    EXPECT_FALSE(toggle->Find("OffObject")->Active());
}

TEST_F(WidgetTest, AClampedFitterStopsAtItsLimit) {
    const Ref<Node> row = Show(
        "node Row\n  RowLayout\n  ClampedContentSizeFitter horizontal=Preferred maxWidth=300\n  node Item size=200\n");
    EXPECT_EQ(row->Size().x, 200);
    // At 200 the row simply follows its item. At 500 the preferred width exceeds maxWidth, and the
    // row stops at 300 once the layout has run.
    row->Find("Item")->SetSize({500, 200});
    RunFrames();
    EXPECT_EQ(row->Size().x, 300);
}

}  // namespace
}  // namespace nuvora
