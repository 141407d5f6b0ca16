/*
 * Checks the order in which views, popups and entries are told of being shown, covered and closed,
 * and which of them stay visible or take input. The Telling components and a few event handlers
 * append words to one shared list, and the tests compare that list with the expected sequence. The
 * fixture ships small templates for the managers to open by name. Much of the work happens in
 * later frames, so where a test runs frames between two checks is part of what it checks.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "foundation/packed_content_test.h"
#include "foundation/ui/WindowManager/window_manager_v2.h"
#include "foundation/ui/WindowManager/window_manager_v3.h"
#include "foundation/ui/WindowManager/window_view_controller.h"
#include "foundation/ui/entry_base.h"
#include "foundation/ui/entry_handler.h"
#include "foundation/ui/pop_up_base_view.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "platform/time.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Windows = WindowManagerV2;

// Shared by the components, the event handlers and the tests, since the components are built from
// templates and a test has no other handle to pass them.
std::vector<std::string> story;

// Hands over the words and leaves the list empty, so each check sees only what came after the last
// call. A bare call drops the words of the set-up.
std::vector<std::string> Told() { return std::exchange(story, {}); }

class TellingController final : public WindowViewController {
    void ViewDidAppear(const WindowViewPtr& other) override { Tell("appears", other); }
    void ViewDidDisappear(const WindowViewPtr& other) override { Tell("disappears", other); }
    void ViewIsCovered(const WindowViewPtr& other) override { Tell("covered", other); }
    void ViewIsUncovered(const WindowViewPtr& other) override { Tell("uncovered", other); }
    void ViewDidAppearAfterConfigLayer(const WindowViewPtr& other) override { Tell("placed", other); }
    void ViewWillClose() override { Tell("closes", nullptr); }

    void Tell(const std::string& what, const WindowViewPtr& other) {
        // Gives "B appears A" for view B with A as the other one, and "A appears" when there is no
        // other.
        story.push_back(GetNode().Name() + " " + what + (other ? " " + other->Name : ""));
    }

    NV_COMPONENT(TellingController, WindowViewController)
};
NV_REGISTER(TellingController)

class TellingPopup final : public PopUpBaseView {
    void AddEvent() override {
        // RemoveEvent below only tells its word and ends no subscription. The test of cleared
        // popups raises this event afterwards and expects no "heard".
        EventUtil::Subscribe(Events::OnAvatarChanged, this, [] { story.push_back("heard"); });
    }
    void AddButtonListener() override {
        // The callback's word shows when Close runs it: after "remove" and before "close".
        _btnClose->Clicked.Add(this, [this] { Close([] { story.push_back("action"); }); });
    }
    void InitView() override { story.push_back("init"); }
    void OnAppearAnimEnd() override { story.push_back("appeared"); }
    void RemoveEvent() override { story.push_back("remove"); }
    void OnClose() override { story.push_back("close"); }

    // AddButtonListener uses it without a check, so it has to be filled before that call.
    Ref<Button> _btnClose;

    NV_COMPONENT(TellingPopup, PopUpBaseView, _btnClose)
};
NV_REGISTER(TellingPopup)

class TellingEntry final : public EntryBase {
public:
    // Static, so that a test can switch the check without a handle to the entry. It keeps its
    // value from one test to the next, so a test that turns it off has to turn it on again.
    static inline bool due = true;

private:
    bool Check() override { return due; }
    void Init() override { story.push_back("init"); }
    void OnStart() override { story.push_back("start"); }
    void OnUpdate() override { story.push_back("update"); }
    void OnButtonClicked() override { story.push_back("click"); }

    NV_COMPONENT(TellingEntry, EntryBase)
};
NV_REGISTER(TellingEntry)

constexpr const char* kPopup = R"(node Popup inset=0
  TellingPopup
  node Bg inset=0
    Image
  node Container
    node BtnClose size=200
      Image
      Button
)";

class ViewTest : public PackedContentTest {
protected:
    ViewTest() {
        Ship({{"game/Templates/UI/Popup/TipView.view", kPopup},
              {"game/Templates/UI/Other.view", kPopup},
              {"game/Templates/Entry.view", "node Entry\n  TellingEntry\n  Button\n  node RedTip"},
              {"game/Templates/Plain.view", "node Plain"},
              {"resources/Templates/BuiltIn.view", "node BuiltIn"},
              {"game/Audio/pop_up.ogg", SilentWav()}});
        // Told with the view's name, which sets this event apart from the popup's own "close".
        EventUtil::Subscribe(Events::OnPopUpViewClosed, &subscriber,
                             [](const Ref<Node>& view) { story.push_back("closed " + view->Name()); });
    }

    static std::string SilentWav() {
        using namespace std::string_literals;
        // The s suffix keeps the zero bytes. Made from a plain character pointer, the string would
        // end after five bytes, at the first zero.
        return "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\2\0\0\0\0\0"s;
    }

    // Shows a view whose controller tells its story under the given name. The body is pasted below
    // the controller, so its lines need an indent of two spaces to become children of the view.
    static Ref<Node> Stack(const std::string& name, bool hidePrevious, const std::string& body = "") {
        return Windows::ShowView(Template::Parse("node " + name + "\n  TellingController\n" + body, "test"),
                                 {.hidePreviousView = hidePrevious});
    }
    // Asks the Canvas of this node alone, so it serves for a child such as Early as well as for a
    // whole view.
    static bool Shown(const Ref<Node>& view) { return view->Get<Canvas>()->Enabled(); }
};

TEST_F(ViewTest, ViewsHearOfEachOtherAndAHiddenOneStaysHiddenUnderItsHider) {
    const Ref<Node> a = Stack("A", true);
    EXPECT_EQ(a->Parent()->Name(), "Window(Normal)");
    EXPECT_THAT(Told(), ElementsAre("A appears", "A placed"));
    const Ref<Node> b = Stack("B", true);
    // The view below hears first, and hears both that it is covered and that it is gone, before
    // the new one appears.
    EXPECT_THAT(Told(), ElementsAre("A covered B", "A disappears B", "B appears A", "B placed A"));
    Stack("C", false);
    EXPECT_TRUE(!Shown(a) && Shown(b));

    Told();
    Windows::CloseView();
    // C never hid B, yet B is told that it appears and is placed again, just as if it had been
    // away.
    EXPECT_THAT(Told(), ElementsAre("C closes", "B uncovered C", "B appears C", "B placed C"));
    // B still lies over A and still hides it; closing C changes nothing for A.
    EXPECT_FALSE(Shown(a));

    Stack("D", false);
    Told();
    // B is in the middle now, under D. Its neighbours hear nothing, but A becomes visible because
    // its hider is gone.
    Windows::CloseView(b);
    EXPECT_THAT(Told(), ElementsAre("B closes"));
    EXPECT_TRUE(Shown(a));

    Stack("E", true);
    Told();
    Windows::CloseToView("A");
    // The views close from the top down, and A hears once, of D, the last to go, and not of E.
    EXPECT_THAT(Told(), ElementsAre("E closes", "D closes", "A uncovered D", "A appears D", "A placed D"));
    EXPECT_TRUE(Shown(a));
}

TEST_F(ViewTest, BothViewsUnderAHiderComeBackWhenItClosesOutOfTurn) {
    // C hides both views below it and not just the next one, while D on top hides nothing.
    const Ref<Node> a = Stack("A", false), b = Stack("B", false), hider = Stack("C", true);
    Stack("D", false);
    EXPECT_TRUE(!Shown(a) && !Shown(b));
    Windows::CloseView(hider);
    EXPECT_TRUE(Shown(a) && Shown(b));
}

TEST_F(ViewTest, WhatWasOffAtTheFirstHidingStaysOff) {
    const Ref<Node> view =
        Stack("A", true, "  node Early\n    Canvas enabled=false\n  node Late\n    Canvas\n    ParticleEmitter");
    Stack("B", true);
    EXPECT_FALSE(view->GetInChildren<ParticleEmitter>()->Visible());
    Windows::CloseView();
    // Early was off before the first hiding and Late goes off only after it. What was off is noted
    // at the first hiding and not again, so the second return turns Late on and leaves Early off.
    view->Find("Late")->Get<Canvas>()->SetEnabled(false);
    Stack("B", true);
    Windows::CloseView();
    EXPECT_FALSE(Shown(view->Find("Early")));
    EXPECT_TRUE(Shown(view->Find("Late")));
    EXPECT_TRUE(view->GetInChildren<ParticleEmitter>()->Visible());
}

TEST_F(ViewTest, QueriesTellNamesakesApartAndForgetDestroyedViews) {
    const Ref<Node> lower = Stack("A", false);
    Stack("A", false);
    EXPECT_EQ(Windows::GetViewIndex("A"), 1);
    // Of two views with the same name this gives the one shown first.
    EXPECT_EQ(Windows::GetView("A").Get(), lower.Get());
    // Two views are there, so the reverse index counts from 0 and 2 is already past the end.
    EXPECT_FALSE(Windows::GetViewByReverseIndex(2));

    // Destroys the window with both views in it, without a CloseView. The stack must drop them by
    // itself, and the next view needs a window that is alive.
    DestroyNow(lower->Parent());
    EXPECT_EQ(Windows::GetViewCount(Windows::NormalWindowOrder), 0);
    EXPECT_TRUE(Stack("B", true)->Parent());
}

TEST_F(ViewTest, OnlyAPopupThatIsShownTakesInputFromTheOtherWindows) {
    const Ref<CanvasGroup> normal = Windows::GetWindow()->Get<CanvasGroup>();
    // A popup that couldn't be built must not leave the normal window without input, as there
    // would be nothing to close to get it back.
    EXPECT_FALSE(Windows::ShowPopUpView("Absent"));
    EXPECT_TRUE(Logged("no template"));
    EXPECT_TRUE(normal->BlocksRaycasts());
    Windows::ShowPopUpView("BuiltIn");
    EXPECT_FALSE(normal->BlocksRaycasts());
    Windows::CloseView(Windows::PopUpWindowOrder);
    EXPECT_TRUE(normal->BlocksRaycasts());
}

TEST_F(ViewTest, TheTwoManagersLiftByTheirOwnRules) {
    // Takes either manager's function and builds fresh nodes for each call, so no sorting order
    // carries over from one case to the next.
    const auto lifted = [](void (*lift)(const Ref<Canvas>&, const Ref<Canvas>&), int order) {
        // The 12 sits on a child, so the lift has to look through the whole view below and not
        // just at its top Canvas.
        const Ref<Canvas> last = Build("node Last\n  Canvas\n  node High\n    Canvas sortingOrder=12")->Get<Canvas>();
        const Ref<Canvas> current = Build(fmt::format("node Current\n  Canvas sortingOrder={}", order))->Get<Canvas>();
        lift(current, last);
        return current->SortingOrder();
    };
    // 5 is below 12 and becomes 12 + 1 = 13; 14 is above it already and stays.
    EXPECT_EQ(lifted(Windows::ConfigViewLayer, 5), 13);
    EXPECT_EQ(lifted(Windows::ConfigViewLayer, 14), 14);
    EXPECT_EQ(lifted(WindowManagerV3::ConfigViewLayer, 5), 18);
}

TEST_F(ViewTest, TheThirdManagerFixesItsDesignAtItsFirstWindowAndClosesWithFewerWords) {
    const Ref<Node> window = WindowManagerV3::CreateOrGetWindowCanvas();
    // The window above has fixed the design, so this is refused with a message and the width stays
    // 414.
    WindowManagerV3::SetDesignResolution({1, 1});
    EXPECT_TRUE(Logged("You must set 'DesignResolution'"));
    EXPECT_FLOAT_EQ(window->Size().x, 414);

    for (const std::string name : {"A", "B"}) {
        const Ref<Node> view = Build("node " + name + "\n  TellingController", window);
        // Pushed by hand and not through a show call, so the story holds only the words of the
        // closing. Unlike the second manager, this one tells no "placed" at the end.
        WindowManagerV3::Stacks().Push(WindowManagerV3::NormalWindowDistance,
                                       std::make_shared<WindowViewInfo>(WindowViewInfo{name, view}));
    }
    WindowManagerV3::CloseView();
    EXPECT_THAT(Told(), ElementsAre("B closes", "A uncovered B", "A appears B"));
}

TEST_F(ViewTest, AWindowMadeAheadIsTheOneLaterAskedFor) {
    WindowManagerV3::PreCreateWindowCanvas(WindowManagerV3::BackgroundWindowDistance, 5);
    const Ref<Canvas> early = WindowManagerV3::GetWindowCanvas(WindowManagerV3::BackgroundWindowDistance);
    ASSERT_TRUE(early);
    // The window exists, so the 7 is ignored and the order stays 5.
    WindowManagerV3::PreCreateWindowCanvas(WindowManagerV3::BackgroundWindowDistance, 7);
    const Ref<Node> asked = WindowManagerV3::CreateOrGetWindowCanvas(WindowManagerV3::BackgroundWindowDistance);
    EXPECT_EQ(asked.Get(), &early->GetNode());
    EXPECT_EQ(asked->Get<Canvas>()->SortingOrder(), 5);
    const auto windows = Scene::Root().Children();
    // Comparing the nodes alone would miss a second window of the same name left in the scene.
    EXPECT_EQ(
        std::ranges::count_if(windows, [](const Ref<Node>& node) { return node->Name() == "Window(Background)"; }), 1);
}

TEST_F(ViewTest, APopupBouncesInWithItsSoundAndClosesOnceEvenWhileTimeStandsStill) {
    // With the scale at 0, the popup can only move, sound and close if it goes by unscaled time.
    Time::SetScale(0);
    Audio::Started().Add(nullptr, [](const std::string& name) { story.push_back(name); });
    const Ref<Node> popup = UIManager::Instance().OpenUI("UI/Other", true);
    EXPECT_TRUE(UIManager::Instance().CheckGameUIPause());
    RunFrames();
    EXPECT_LT(popup->Find("Container")->Scale().x, 1);
    EXPECT_LT(popup->Find("Bg")->Get<Image>()->Alpha(), 0.5);
    RunFrames(5);
    // Six frames in, the container has grown past its full size, to between 1.049 and 1.111,
    // before it settles at exactly 1.
    EXPECT_NEAR(popup->Find("Container")->Scale().x, 1.08, 0.031);
    RunSeconds(0.3);
    EXPECT_EQ(popup->Find("Container")->Scale().x, 1);
    EXPECT_FLOAT_EQ(popup->Find("Bg")->Get<Image>()->Alpha(), 0.84f);
    EXPECT_THAT(Told(), ElementsAre("init", "pop_up", "appeared"));

    // Both clicks come before the next frame, while the popup still exists; the second must add no
    // words.
    for (int click = 0; click < 2; ++click) popup->GetInChildren<Button>()->Clicked.Raise();
    EXPECT_THAT(Told(), ElementsAre("remove", "action", "close"));
    RunFrames();
    EXPECT_THAT(Told(), ElementsAre("closed Other"));
    // A Ref turns false once its node is destroyed, even though this one is const and was never
    // reset.
    EXPECT_FALSE(popup || UIManager::Instance().CheckGameUIPause());
}

TEST_F(ViewTest, TheMessageOpensOnceAndClearedPopupsGoWithoutAWord) {
    UIManager& ui = UIManager::Instance();
    // A second call for TipView gives the popup that is open, while each call for Other makes a
    // new one: 1 + 2 = 3 popups.
    EXPECT_EQ(ui.OpenUI("UI/Popup/TipView").Get(), ui.OpenUI("UI/Popup/TipView").Get());
    ui.OpenUI("UI/Other");
    const Ref<Node> top = ui.OpenUI("UI/Other");
    RunFrames();
    EXPECT_EQ(ViewUtils::GetPopupViewCount(), 3);
    // Over other popups the background has its full 0.84 after a single frame; in the test above,
    // a popup opened alone was still below 0.5 by then.
    EXPECT_FLOAT_EQ(top->Find("Bg")->Get<Image>()->Alpha(), 0.84f);

    Told();
    ViewUtils::ClearPopupView();
    // Leaves time for a late "close" or "closed" to show up, if clearing had started one.
    RunSeconds(1);
    EventUtil::Trigger(Events::OnAvatarChanged);
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(ViewTest, MissingViewsLeaveThePlayerAtHome) {
    UIManager& ui = UIManager::Instance();  // before the scene brings its own
    Build("node Scene\n  UIManager\n  node HomeView");
    // The scene has a HomeView but no game view, so the switch must fail without leaving home.
    ui.ShowGameView();
    EXPECT_TRUE(ui.IsInHome());
    ui.BackToHome("level");
    ui.ShowTipDialog("OK");
    EXPECT_THAT(Told(), IsEmpty());
    // A mistyped name says which file is missing and who asked for it.
    const int line = __LINE__ + 1;
    EXPECT_FALSE(ui.OpenUI("UI/Popup/TipVeiw"));
    // The message names the line of the OpenUI call, so that call must stay directly below the
    // line that sets the number; even a comment between them would make this fail.
    EXPECT_TRUE(
        Logged(fmt::format("There is no view UI/Popup/TipVeiw: content/templates/UI/Popup/TipVeiw.view is "
                           "missing (opened at tests/foundation/views_test.cpp:{})",
                           line)));
    for (const char* text : {"Null Asset", "Can't find view", "no template"}) EXPECT_TRUE(Logged(text));
}

TEST_F(ViewTest, AnEntryRunsExactlyWhileItsCheckHolds) {
    ViewUtils::GetViewAsset("Entry");  // opens the bundle
    const Ref<EntryHandler> host =
        Build("node Host\n  EntryHandler entryTemplates=[Plain, Entry]")->Get<EntryHandler>();
    RunFrames();
    // The host lists two templates, but Plain has no entry component and adds no child.
    ASSERT_EQ(host->GetNode().ChildCount(), 1);
    host->GetNode().GetInChildren<Button>()->Clicked.Raise();
    EXPECT_THAT(Told(), ElementsAre("init", "start", "update", "click"));
    EXPECT_TRUE(host->CheckCanGetReward());

    TellingEntry::due = false;
    // The entry neither updates nor counts for a reward while its check fails.
    RunFrames(2);
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_FALSE(host->CheckCanGetReward());
    TellingEntry::due = true;
    host->CheckAllEntry();
    RunFrames();
    // "init" comes again but "start" doesn't, so the entry takes up its work again and isn't
    // started a second time.
    EXPECT_THAT(Told(), ElementsAre("init", "update"));
}

}  // namespace
}  // namespace nuvora
