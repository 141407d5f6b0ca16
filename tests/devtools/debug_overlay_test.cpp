/*
 * Drives the debug overlay through its own widgets: lines enter through Log, the console's
 * receiver or Debugger::ShowDebugInfo, and the checks read back labels, colours and row counts by
 * node path. The fixture opens the overlay and clears the console, so a test counts from zero. Log
 * calls reach the console with a delay, which is why frames are run between writing and reading.
 * The lists are virtual, so the number of lines and the number of row nodes are separate figures.
 */
#include <fmt/core.h>

#include "devtools/overlay/debugger.h"
#include "devtools/overlay/debugger_console.h"
#include "devtools/overlay/debugger_items.h"
#include "devtools/vlist/ui_list.h"
#include "devtools/vlist/virtual_layout_group.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "liveops/framework/activity_types.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/wall_clock.h"
#include "support/input_test.h"

namespace nuvora::DebuggerUtil {
namespace {

class DebugOverlay : public InputTest {
protected:
    DebugOverlay() {
        MountContent();
        Debugger::Show();
        RunFrames(2);
        Tap(Find("EntryBtn"));
        Tap(Find("ClearBtn"));
    }

    static Ref<Node> Find(std::string_view path) { return Debugger::Instance()->GetNode().Find(path); }
    static std::string TextOf(std::string_view path) { return Find(path)->GetInChildren<Text>()->GetText(); }
    static DebuggerConsole& Console() { return *Find("Console")->Get<DebuggerConsole>(); }
    static VirtualList::UIList& List(std::string_view tab) { return *Find(tab)->GetInChildren<VirtualList::UIList>(); }
    // Counts the rows the layout stands for, not the nodes that exist: it can be 10000 while a
    // handful of items are on screen.
    static int LineCount(std::string_view tab) { return List(tab).VirtualLayout()->ChildCount(); }
    // The row needs an item at that moment, so scroll a distant row into view before reading it.
    static std::string Line(std::string_view tab, int index) {
        return List(tab).GetItem(index)->GetInChildren<Text>()->GetText();
    }
    static Color Frame() { return Find("Bg")->Get<Image>()->GetColor(); }
};

// One warning and 1000 plain lines make 1001, one over the limit, so the warning drops out. Its
// count returns to 0 and the frame goes from yellow back to white.
TEST_F(DebugOverlay, HoldsAThousandLinesAndCountsOnlyThose) {
    Log::Warning("the oldest");
    RunFrames(2);
    EXPECT_EQ(Frame(), Color::Rgb(0xFFEB04, 0.7f));

    // The reference turns false if its node is destroyed, so it shows whether receiving a line
    // tore the rows down.
    const Ref<Node> firstItem = List("Console").GetItem(0);
    for (int i = 0; i < 1000; ++i) Console().OnLogMessageReceived(fmt::format("line {}", i), "", LogType::Log);
    EXPECT_TRUE(firstItem) << "a line must not rebuild the list";
    RunFrames(2);
    EXPECT_EQ(TextOf("InfoToggle"), "Info(1000)");
    EXPECT_EQ(TextOf("WarningToggle"), "Warning(0)");
    EXPECT_EQ(Frame(), Color::Rgb(0xFFFFFF, 0.7f));
    EXPECT_TRUE(Line("Console", 0).ends_with("] line 0</color>"));
    EXPECT_LT(List("Console").GetAllItem().size(), 30u);
}

// Assert and Exception share the error counter, hence Error(2) from one of each.
TEST_F(DebugOverlay, FiltersHideLinesThatStillCount) {
    Console().OnLogMessageReceived("café au lait", "at ünder", LogType::Assert);
    Console().OnLogMessageReceived("thrown", "", LogType::Exception);
    Console().OnLogMessageReceived("plain", "", LogType::Log);
    RunFrames(2);
    Tap(List("Console").GetItem(0));
    EXPECT_EQ(TextOf("Console/SelectedDesTxt"), "<color=#ff0000ff><b>caf?? au lait</b></color>\n\nat ??nder");

    // Switching errors off hides two of the three rows, while the label and the red frame go on
    // reflecting them.
    Tap(Find("ErrorToggle"));
    EXPECT_EQ(LineCount("Console"), 1);
    EXPECT_EQ(TextOf("ErrorToggle"), "Error(2)");
    EXPECT_EQ(Frame(), Color::Rgb(0xFF0000, 0.7f));

    Tap(Find("ReceiveToggle"));
    Tap(Find("ClearBtn"));
    Log::Warning("unheard");
    RunFrames(2);
    EXPECT_EQ(LineCount("Console"), 0);
    EXPECT_EQ(Frame(), Color::Rgb(0xFFFFFF, 0.7f));
}

TEST_F(DebugOverlay, LinesShowLocalTimeAndFrame) {
    WallClock::SetUtcOffset(2 * 3600);
    // 23:04:05.060 UTC plus two hours passes midnight and reads 01:04:05.060.
    const LogNode node{DateTime{2026, 3, 2, 23, 4, 5, 60}.ToMs(), 77, LogType::Exception, "oops", ""};
    EXPECT_EQ(DebuggerConsole::GetLogString(node), "<color=#b23333ff>[01:04:05.060][77] oops</color>");
}

TEST_F(DebugOverlay, ALineIsStampedWhenItIsWrittenNotWhenTheConsoleHearsOfIt) {
    WallClock::SetUtcOffset(0);
    // Frame and time are noted before the call; by the time the row is read three more frames have
    // run, and a late stamp would differ.
    const int frame = Time::Frame();
    const std::string time = DateTime::FromMs(WallClock::NowMs()).Format("HH:mm:ss.fff");
    Log::Warning("stamped");
    RunFrames(3);
    EXPECT_EQ(Line("Console", 0), fmt::format("<color=#ffeb04ff>[{}][{}] stamped</color>", time, frame));
}

// The label's listener logs whenever the count changes, and that line changes the count again.
// Handled at once this would never end; taken up once a frame, five frames add at most five echoes
// to the first line, giving 6.
TEST_F(DebugOverlay, LoggingFromInsideTheConsoleDoesNotRecurse) {
    Find("InfoToggle")->GetInChildren<Text>()->onTextChanged.Add(nullptr, [] { Log::Info("echo"); });
    Log::Info("call");
    RunFrames(5);
    EXPECT_GT(Console().infoCount, 1);
    EXPECT_LE(Console().infoCount, 6);
}

TEST_F(DebugOverlay, AnInfoTabKeepsTenThousandLinesAndTheSelectionFollowsItsLine) {
    // The loop runs from 0 to 10000 inclusive, one line more than the tab keeps, so "main 0" is
    // gone and row 2 holds "main 3".
    for (int i = 0; i <= 10000; ++i) Debugger::ShowDebugInfo(fmt::format("main {}", i), fmt::format("sub {}", i));
    Tap(Find("InfoBtn"));
    RunFrames();
    EXPECT_EQ(LineCount("Info"), 10000);
    EXPECT_EQ(Line("Info", 0), "main 1");
    Tap(List("Info").GetItem(2));
    EXPECT_EQ(TextOf("Info/SelectedDesTxt"), "sub 3");

    Debugger::ShowDebugInfo("one more", "");
    RunFrames(2);
    // The extra line pushes out the oldest, so the selected "main 3" moves from row 2 to row 1 and
    // the highlight has to move with it.
    EXPECT_TRUE(List("Info").GetItem(1)->Get<Toggle>()->IsOn());
    List("Info").ScrollRect()->SetVerticalPosition(0);
    RunFrames(2);
    EXPECT_EQ(Line("Info", 9999), "one more");
    // Items are reused while scrolling, and one that showed the selected row must not carry its
    // highlight to another.
    for (const Ref<Node>& item : List("Info").GetAllItem()) EXPECT_FALSE(item->Get<Toggle>()->IsOn());
}

TEST_F(DebugOverlay, ARowOfDropdownsSendsTheChosenNamesInOrder) {
    Debugger::CloseView();
    const auto row = Instantiate<DebugListOptionalItem>("Debug/ListOptionalItem", Show("node Page"));
    Texts sent;
    row->Init("Kinds", std::vector{TypeOfActivity::Pinata, TypeOfActivity::None},
              [&](const Texts& names) { sent = names; });
    // Only the second dropdown is changed; the first still has to send its initial name, Pinata.
    row->GetNode().GetAllInChildren<Dropdown>().at(1)->SetValue(1);
    RunFrames();
    Tap(row->GetNode().Find("Btn"));
    EXPECT_EQ(sent, (Texts{"Pinata", "WinStreak"}));
}

}  // namespace
}  // namespace nuvora::DebuggerUtil
