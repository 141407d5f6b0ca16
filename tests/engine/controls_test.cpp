/*
 * Drives the controls as a player would, with taps, drags, the wheel and key strokes, and reads
 * back their values and looks. Each test shows a small tree written as text, mostly centred on the
 * origin, so that the coordinates of the taps follow from the sizes given there.
 */
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/input_test.h"

namespace nuvora {
namespace {

using ControlsTest = InputTest;

// The content is 2400 high in a window of 400, which leaves 2000 to scroll. The content's y is 0
// at the top, where the vertical position is 1.
constexpr std::string_view kList = R"(node List size=400
  Image
  ScrollView
  node Content anchor=stretch-top pivot=top size=0,2400
  node Scrollbar anchor=stretch-right size=40,0
    Image
    Scrollbar
    node Handle
)";

constexpr std::string_view kField = R"(node Field size=300,80
  Image
  TextInput characterLimit=30
  node Label inset=0
    Text align=Left
)";

TEST_F(ControlsTest, ASwitchedOffButtonLooksItAndIgnoresTaps) {
    const auto node = Show("node Button\n  Button disabledTint=#000\n  node Face size=200\n    Image\n");
    int clicks = 0;
    node->Get<Button>()->Clicked.Add(nullptr, [&] { ++clicks; });
    // Off comes first, so the count after each tap equals `on`: 0, then 1.
    for (const bool on : {false, true}) {
        node->Get<Button>()->SetInteractable(on);
        Tap({0, 0});
        EXPECT_EQ(clicks, int{on});
        EXPECT_EQ(node->GetInChildren<Image>()->Tint(), on ? Color::White() : Color::Rgb(0));
    }
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    const auto tabs = Show(R"(node Tabs
  ToggleGroup
  node A size=100 pos=-100,0
    Image
    Toggle isOn=true group=Tabs
  node B size=100 pos=100,0
    Image
    Toggle group=Tabs
    node OnLook
)");
    std::string heard;
    for (const auto& toggle : tabs->GetAllInChildren<Toggle>()) {
        toggle->ValueChanged.Add(nullptr,
                                 [&, toggle](bool on) { heard += toggle->GetNode().Name() + (on ? "+" : "-"); });
    }
    EXPECT_FALSE(tabs->Find("OnLook")->Active());
    // The first tap turns A off before B reports itself on. The second finds B already on and must
    // change nothing, as the group would be left without a choice.
    Tap({100, 0});
    Tap({100, 0});
    EXPECT_EQ(heard, "A-B+");
    EXPECT_TRUE(tabs->Find("OnLook")->Active());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    const auto node =
        Show("node Bar size=400,40\n  Image\n  Slider maxValue=8 wholeNumbers=true\n  node Fill inset=0\n");
    // The bar runs from -200 to 200, so the tap lies at 110 / 400 * 8 = 2.2, which rounds to 2 and
    // fills a quarter of the width.
    Tap({-90, 0});
    EXPECT_EQ(node->Get<Slider>()->Value(), 2);
    EXPECT_EQ(node->Find("Fill")->Size().x, 100);
    Drag({0, 0}, {500, 300});
    EXPECT_EQ(node->Get<Slider>()->Value(), 8);
}

TEST_F(ControlsTest, AFlungListCoastsAndComesToRest) {
    const auto list = Show(kList)->Get<ScrollView>();
    EXPECT_EQ(list->VerticalPosition(), 1);
    Drag({0, -100}, {50, 100});
    const float released = list->Content()->Position().y;
    // The finger rose by 200; the tolerance leaves room for the part of a drag that does not move
    // the list.
    EXPECT_NEAR(released, 190, 25);
    EXPECT_TRUE(RunUntil([&] { return list->Velocity() == Vec2(0); }));
    EXPECT_GT(list->Content()->Position().y, released + 200);
    EXPECT_EQ(list->Content()->Position().x, 0);
}

TEST_F(ControlsTest, AListPulledPastItsEndResistsAndSpringsBack) {
    const auto list = Show(kList)->Get<ScrollView>();
    // The finger goes 600 below its start while the list is already at its top, so the content
    // follows by less than half of that.
    Drag({0, 150}, {0, -450});
    EXPECT_LT(list->Content()->Position().y, -50);
    EXPECT_GT(list->Content()->Position().y, -300);
    RunSeconds(1.5);
    EXPECT_NEAR(list->Content()->Position().y, 0, 0.02);
}

TEST_F(ControlsTest, WheelScrollbarAndCodeStopAtTheEnds) {
    const auto list = Show(kList)->Get<ScrollView>();
    Vec2 reported{-1};
    list->ValueChanged.Add(nullptr, [&](Vec2 position) { reported = position; });
    list->SetVerticalPosition(0.25f);
    // A quarter up from the bottom means (1 - 0.25) * 2000 from the top.
    EXPECT_NEAR(list->Content()->Position().y, 1500, 0.01);
    Wheel({0, 0}, -100);
    EXPECT_NEAR(reported.y, 0, 1e-5);
    Drag({190, -190}, {190, 600});
    EXPECT_NEAR(reported.y, 1, 1e-5);
}

TEST_F(ControlsTest, ATextFieldEditsByCharacterAndReportsOnce) {
    const auto field = Show(kField)->Get<TextInput>();
    std::vector<std::string> ended;
    field->EditEnded.Add(nullptr, [&](const std::string& text) { ended.push_back(text); });
    field->SetValue("old");
    Type("unheard");
    Tap({0, 0});
    // The new text replaces "old" and drops the line break. Cutting the three selected characters,
    // deleting ж and pasting at the start gives "<b>a关", shown as typed and not read as markup.
    Type("a关\nж<b>");
    for (int i = 0; i < 3; ++i) Stroke(Key::Left, true);
    Stroke(Key::X, false, true);
    Stroke(Key::Backspace);
    Stroke(Key::Home);
    Stroke(Key::V, false, true);
    Tap({0, 500});
    EXPECT_EQ(field->Label()->PlainText(), "<b>a关");

    field->Focus();
    Type(std::string(40, 'w'));
    // Exactly 30 bytes show that the old text was replaced: keeping its five characters would
    // leave room for 25 more and make 32 bytes.
    EXPECT_EQ(field->Value().size(), 30u);
    const Ref<Node> caret = field->GetNode().Find("Caret");
    EXPECT_NEAR(caret->WorldPosition().x, field->GetNode().WorldRect().max.x, 0.01);
    Stroke(Key::Escape);
    // Escape brings back the former text and still reports the end of the edit.
    EXPECT_EQ(ended, (std::vector<std::string>{"<b>a关", "<b>a关"}));
}

}  // namespace
}  // namespace nuvora
