/*
 * Builds nodes from short view texts, plays pointer input, frames or screen sizes against them,
 * and checks the sounds, transforms, meshes and callbacks that result. Sound tests collect the
 * names of started clips through a listener and empty that list at each check. Animated components
 * are given time to settle before an exact value is compared, while a mid-flight value is compared
 * within a range or tolerance. Layout tests set the screen size and insets before they build the
 * node, because the fitted result depends on them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/audio/screw_vibrate_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/animation_event_handle.h"
#include "foundation/ui/resizable_aspect_ratio_manager.h"
#include "foundation/ui/slider_anim.h"
#include "foundation/ui/ui_tween_sequence.h"
#include "platform/host.h"
#include "platform/screen.h"
#include "standins/haptics_stand_in.h"
#include "support/input_test.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ComponentTest = InputTest;

// Listens to the audio engine for the whole test, so a sound counts as heard when it starts,
// whichever component asked for it.
class SoundTest : public InputTest {
protected:
    SoundTest() {
        MountContent(false);
        Audio::Started().Add(nullptr, [this](const std::string& name) { _heard.push_back(name); });
    }

    // Hands over the names and leaves the list empty, so a check sees just the sounds started
    // since the previous one.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
};

TEST_F(SoundTest, EachSwitchGatesItsOwnChannel) {
    const auto playAll = [] {
        ScrewAudioPlayer::PlayPopUpSound();
        ScrewAudioPlayer::PlayCombo2Sound();
        ScrewAudioPlayer::PlayBGM();
    };
    playAll();
    // Music is silent here without a switch being touched, so it starts out disabled, while sounds
    // start out enabled.
    EXPECT_THAT(Heard(), ElementsAre("pop_up", "M1_combo2"));
    ScrewAudioPlayer::SetCanPlaySound(false);
    ScrewAudioPlayer::SetCanPlayBGM(true);
    playAll();
    // The combo cue still plays with sounds switched off, so it does not obey that switch; the
    // pop-up cue does.
    EXPECT_THAT(Heard(), ElementsAre("M1_combo2", "ScrewBGM"));

    const auto haptics = std::make_shared<HapticsStandIn>();
    Host::Provide<HapticsBridge>(haptics);
    // The same impact is requested with vibration on and then off. One recorded call therefore
    // means that the second request was held back.
    for (const bool on : {true, false}) {
        ScrewVibrateController::SetCanVibrate(on);
        ScrewVibrateController::TryToImpact(ImpactFeedback::Heavy);
    }
    RunSeconds(1);
    EXPECT_EQ(haptics->Calls().Entries().size(), 1u);
}

TEST_F(SoundTest, ThePackedMusicDecodesAndKnowsItsLength) {
    // The dummy driver of SDL needs no sound hardware. It must be chosen before the device opens,
    // because SDL reads the variable when it starts its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    const Asset<AudioClip> music = ResourceLoadHelper::LoadAudioOgg(ScrewAudioPlayer::BgmName);
    EXPECT_TRUE(music->Samples());
    EXPECT_THAT(music->Length(), testing::AllOf(testing::Gt(10), testing::Lt(300)));
}

TEST_F(SoundTest, ABurstOfRequestsPlaysOneCue) {
    // Three requests in a row merge into one cue with the "multi" name, while a lone request gets
    // the "single" one. The names are read after 0.2 s, which leaves time for requests to be
    // gathered.
    for (int i = 0; i < 3; ++i) ScrewAudioPlayer::PlayIceBreakSound();
    ScrewAudioPlayer::PlayShutterSwitchSound();
    RunSeconds(0.2);
    EXPECT_THAT(Heard(), ElementsAre("ice_break_multi", "shutter_switch_single"));
}

TEST_F(SoundTest, AButtonClicksDipsAndBouncesBackUnlessItIsSwitchedOff) {
    const Ref<Node> button = Show("node B size=200 scale=2\n  Image\n  Button\n  ButtonAnim");
    Press({0, 0});
    RunSeconds(0.2);
    // The dip is relative to the node's own scale: 2 * 0.95 = 1.9. Starting from 2 rather than 1
    // shows that the original scale is kept.
    EXPECT_FLOAT_EQ(button->Scale().x, 1.9f);
    Release({0, 0});
    RunFrames(5);
    // Five frames after the release the bounce is above its resting size, about 2 * 1.02 = 2.04,
    // before it settles at 2.
    EXPECT_NEAR(button->Scale().x, 2.04f, 0.01);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(button->Scale().x, 2);
    EXPECT_THAT(Heard(), ElementsAre("button_click"));

    Press({0, 0});
    // The node is hidden between press and release, so the button does not get the release in the
    // usual way. It must be back at full size as soon as it is shown again.
    button->SetActive(false);
    Release({0, 0});
    button->SetActive(true);
    EXPECT_FLOAT_EQ(button->Scale().x, 2);
    Tap(button);
    // One click comes from the interrupted press and one from the tap, so the sound belongs to the
    // press and not to a completed click.
    EXPECT_EQ(Heard().size(), 2u) << "hiding it in mid-press must not leave it pressed";

    // Lets the bounce of the tap die out, so that the scale below tells of the disabled press
    // alone.
    RunSeconds(0.3);
    button->Get<Selectable>()->SetInteractable(false);
    Press({0, 0});
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(button->Scale().x, 2);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ComponentTest, ASelectableSpringsBackWhenThePointerSlidesOff) {
    const Ref<Node> control = Show("node B size=200\n  Image\n  Button\n  SelectableAnim");
    // Sends one pointer event and waits until the animation has settled, so the three checks read
    // as one drag: press, slide off, slide back.
    const auto scaleAfter = [&](void (*send)(Vec2), Vec2 point) {
        send(point);
        RunSeconds(0.2);
        return control->Scale().x;
    };
    EXPECT_FLOAT_EQ(scaleAfter(Press, {0, 0}), 0.95f);
    // The control is 200 wide, so x = 400 is well outside it. The pointer is still down, which is
    // why coming back shrinks the control again.
    EXPECT_FLOAT_EQ(scaleAfter(MoveTo, {400, 0}), 1);
    EXPECT_FLOAT_EQ(scaleAfter(MoveTo, {0, 0}), 0.95f);
}

TEST_F(ComponentTest, ASliderRunsLapsAndCarriesThoseItStillOwes) {
    const Ref<SliderAnim> bar = SliderAnim::Get(Show("node Bar\n  Slider value=0.3")->Get<Slider>());
    int laps = 0;
    // A fall in value marks a lap, since the bar climbs to its end and starts again from the
    // bottom. The lambda keeps the previous value in its own state, so it has to be mutable.
    bar->GetSlider()->ValueChanged.Add(
        nullptr, [&, last = 0.f](float value) mutable { laps += value < std::exchange(last, value); });
    bar->SetProgress(2.5f, std::nullopt, 1);
    RunFrames(2);
    // The second request comes two frames into the first, which still owes two whole laps out of
    // 2.5. They are run before the bar stops at 0.75; dropping them would give fewer than 2.
    bar->SetProgress(0.75f, std::nullopt, 1);
    RunSeconds(1.1);
    EXPECT_EQ(laps, 2);
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);

    for (const bool stayMax : {true, false}) {
        // A target of exactly 2 ends on a lap boundary, which is both full and empty. The flag
        // decides which of the two is shown: 1 or 0.
        bar->SetProgress(2, 0, 0.1f, {}, stayMax);
        RunSeconds(0.2);
        EXPECT_EQ(bar->Value(), stayMax ? 1 : 0);
    }
}

TEST_F(ComponentTest, AFlipMirrorsAboutTheRectangleNotThePivot) {
    Mesh plain;
    Mesh flipped;
    Show("node A size=100,40 pivot=0,0\n  Image")->Get<Image>()->BuildMesh(plain);
    Show("node B size=100,40 pivot=0,0\n  Image\n  UiFlip IsFlip=true")->Get<Image>()->BuildMesh(flipped);
    // With the pivot at the left edge the rectangle runs from 0 to 100, so x becomes 100 - x.
    // Mirroring about the pivot would give -x and throw the picture out of its rectangle.
    EXPECT_EQ(flipped.vertices.at(0).position,
              Vec2(100 - plain.vertices.at(0).position.x, plain.vertices.at(0).position.y));
}

TEST_F(ComponentTest, ASequencePlacesItsStepsSkipsInvalidOnesAndStartsAfresh) {
    const Ref<Node> node = Build(R"(node Badge
  AnimationEventHandle
  UITweenSequence PlayOnEnable=false OnStartAfterAnim={target=self method=AnimationCall argument=after} StartSingleTweens=[
      {Mode=Scale EndScale=2 Duration=0.5}
      {Mode=Rotate TweenerLinkType=Join EndRotation=0,0,350 Duration=0.3}
      {Mode=Image Duration=9}
      {IsDelay=true}
      {Mode=Move OverrideStartStatus=true StartPos=100,0 EndPos=200,0 Duration=0.25}
      {Mode=Canvas TweenerLinkType=Insert AtPosition=1 EndAlpha=0.5 Duration=0.2}])");
    // The node has no Image, so that step is reported and left out. Its 9 s must not count towards
    // the duration either.
    EXPECT_TRUE(Logged("ImageTween"));
    const Ref<UITweenSequence> sequence = node->Get<UITweenSequence>();
    std::vector<std::string> calls;
    node->Get<AnimationEventHandle>()->OnAnimEventOccur.Add(
        nullptr, [&](const std::string& name, float) { calls.push_back(name); });
    // The inserted step sets the length: 1 + 0.2 = 1.2. The steps before it end sooner.
    EXPECT_FLOAT_EQ(sequence->GetStartDuration(), 1.2f);

    sequence->DoStartTween([&] { calls.push_back("interrupted"); });
    EXPECT_FLOAT_EQ(sequence->GetStartDuration(), 1.2f);
    RunSeconds(0.15);
    // The turn from 0 to 350 takes 0.3 s and goes through 360, so halfway it is near 355. The long
    // way would be near 175.
    EXPECT_GT(node->Rotation(), 350) << "the short way round";
    EXPECT_EQ(node->Position().x, 0);
    RunSeconds(0.38);
    // At 0.53 s the scale step is over and the move has just begun. It has jumped to its
    // overridden start of 100 and covered little of the way to 200.
    EXPECT_THAT(node->Position().x, testing::AllOf(testing::Ge(100), testing::Lt(150)));

    // Starting again while the first run is under way puts the scale back to 1 at once and drops
    // the first callback, so "interrupted" is missing from the calls.
    sequence->DoStartTween([&] { calls.push_back("action"); });
    EXPECT_EQ(node->Scale().x, 1);
    RunSeconds(1.3);
    EXPECT_EQ(node->Get<CanvasGroup>()->Alpha(), 0.5f);
    // No closing steps are listed, so the callback runs within this call and the status is None
    // straight after it.
    sequence->DoCloseTween([&] { calls.push_back("closed"); });
    EXPECT_THAT(calls, ElementsAre("after", "action", "closed"));
    EXPECT_EQ(sequence->Status(), TweenStatus::None);
}

// The padlock is two sprites, which its unlocking clip fades through one transparency.
TEST_F(ComponentTest, AnOpenedPadlockFadesItsSpritesAsOne) {
    MountContent();
    const Ref<Node> lock = Build("node Lock use=Game/Attribute/LockAttribute");
    const auto sprites = lock->Find("Padlock")->GetAllInChildren<SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 2u);
    lock->Get<Animator>()->Play("Unlock");
    // This moment lies within the fade. Bounds away from 0 and 1 keep the equality below from
    // passing before the fade starts or after it ends.
    RunSeconds(0.55);
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        EXPECT_GT(sprite->Alpha(), 0.2f) << sprite->GetNode().Name();
        EXPECT_LT(sprite->Alpha(), 0.8f) << sprite->GetNode().Name();
        EXPECT_FLOAT_EQ(sprite->Alpha(), sprites.front()->Alpha());
    }
}

TEST_F(ComponentTest, ATallScreenWithANotchIsFitted) {
    Screen::SetSize(540, 1200);
    Screen::SetInsets(0.05f, 0);
    Build("node Camera\n  Camera\n  OrthCameraSizeFitter");
    RunFrames();
    EXPECT_FLOAT_EQ(Camera::HalfHeight(), 12);

    const Ref<Node> moved = Show("node A size=400\n  SetSafeAreaTool");
    const Ref<Node> shrunk = Show("node B size=400\n  SetSafeAreaTool changeSize=true");
    const Ref<Node> low = Show("node C size=400\n  SetSafeAreaTool curType=Bottom");
    // An inset of 0.05 comes to 120 units, so the canvas is 120 / 0.05 = 2400 high. Moving shifts
    // the whole rectangle down by that much.
    EXPECT_NEAR(moved->Position().y, -120, 0.01);
    // Shrinking keeps the lower edge at -200 and lowers the upper one from 200 to 80. The centre
    // is then -60 and the height 280.
    EXPECT_NEAR(shrunk->Position().y, -60, 0.01);
    EXPECT_NEAR(shrunk->Size().y, 280, 0.01);
    EXPECT_EQ(low->Position().y, 0);
}

TEST_F(ComponentTest, AShrunkRectangleClearsItsInsetWhereverItsPivotIs) {
    Screen::SetSize(540, 1200);
    Screen::SetInsets(0.05f, 0.05f);
    const float inset = 120;
    for (const std::string_view type : {"Top", "Bottom"}) {
        // A resize spreads around the pivot, so the position must make up for it. At pivot 0.25
        // and type Top, -100 to 300 becomes -100 to 180: height 280, position -100 + 0.25 * 280 =
        // -30.
        for (const float pivot : {0.f, 0.25f, 0.5f, 1.f}) {
            SCOPED_TRACE(fmt::format("{} at pivot {}", type, pivot));
            const Ref<Node> node = Show(
                fmt::format("node A size=400 pivot=0.5,{}\n  SetSafeAreaTool curType={} changeSize=true", pivot, type));
            // The pivot sits at 0, so the rectangle ran from -400 pivot to 400 (1 - pivot) before it was fitted.
            const float bottom = node->Position().y - pivot * node->Size().y;
            const float top = bottom + node->Size().y;
            const bool atTop = type == "Top";
            EXPECT_NEAR(node->Size().y, 400 - inset, 0.01);
            EXPECT_NEAR(top, 400 * (1 - pivot) - (atTop ? inset : 0), 0.01);
            EXPECT_NEAR(bottom, -400 * pivot + (atTop ? 0 : inset), 0.01);
        }
    }
}

TEST_F(ComponentTest, AResizedWindowIsBroughtBackToItsShapeAndLeastSize) {
    Build("node Editor\n  ResizableAspectRatioManager");
    RunFrames();
    // Pairs hold the dragged size and the size expected after it. The first keeps its width and
    // loses height, 2000 / 1443 being about 1.386; the second grows to nearly the same ratio; the
    // third is close enough to be left alone.
    const std::pair<Vec2, Vec2> cases[] = {
        {{2000, 2000}, {2000, 1443}}, {{1200, 900}, {1597, 1152}}, {{1390, 1000}, {1390, 1000}}};
    for (const auto& [dragged, fitted] : cases) {
        Screen::SetSize(static_cast<int>(dragged.x), static_cast<int>(dragged.y));
        RunSeconds(0.2);
        EXPECT_EQ(Screen::Size(), fitted);
    }
}

}  // namespace
}  // namespace nuvora
