/*
 * Plays at random through the session's input calls, with the odds set by tables of weighted
 * moves. PlayOrDisturb draws either a player's move or a disturbance from outside, and most
 * disturbances go through RunCommand, so they act just as a line of a script does. Play prefers
 * the board while a screw can be reached, and otherwise taps, drags, types or waits. The choices
 * come from one seeded generator, so adding, dropping or reordering a draw changes everything that
 * a given seed does afterwards.
 */
#include "drive/roamer.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/strings.h"
#include "board/flow/game_play_controller.h"
#include "board/world/game_world.h"
#include "board/world/screw_item.h"
#include "drive/board_hand.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "engine/input/hit_test.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "platform/time.h"

namespace nuvora {
namespace {

/// Game seconds in which a level has to be found.
constexpr double kLongestSearch = 400;

GamePlayController& Driver() { return GamePlayController::Instance(); }

Vec2 PlaceOf(const Ref<ScrewItem>& screw) { return screw->GetNode().WorldPosition(); }

std::vector<Ref<ScrewItem>> ReachableScrews() {
    if (Driver().Status() != GameStatus::Ongoing) return {};
    std::vector<Ref<ScrewItem>> screws = BoardHand::FreeScrews();
    const DrawOrder order;
    // A free screw counts only if a hit test at its place finds a collider. The draw order is
    // built once and shared by these tests.
    std::erase_if(screws, [&](const Ref<ScrewItem>& screw) { return !HitTest(order, PlaceOf(screw)).collider; });
    return screws;
}

// A token needs no hole; any other screw needs a valid target at this moment.
bool Fits(const Ref<ScrewItem>& screw) {
    return screw->Model()->IsLeaderboardToken() ||
           Driver().World()->FindTargetHoleForScrew(*screw->Model()).location.IsValid();
}

/// What a player would try first; without this, the shop's many buttons keep a random hand busy for ever.
bool LeadsOn(const Ref<Node>& control) {
    // Parts of names are enough, so a control called BtnClose matches as well.
    constexpr const char* kWords[] = {"PlayBtn", "Close", "Back", "Cancel", "Continue"};
    return std::ranges::any_of(kWords, [&](const char* word) { return Contains(control->Name(), word); });
}

/// The level's screen is in plain view, but there is nothing to play and nothing that says why.
bool InLimbo() {
    const bool playable = Driver().Status() == GameStatus::Ongoing && !Driver().GetFirstGuideScrewItems().empty();
    return Driver().IsInGame() && !playable && Sight::TapPoint("BtnPause");
}

bool NothingToTap() { return ReachableScrews().empty() && Sight::Controls().empty(); }

}  // namespace

template <size_t N>
void Roamer::MakeOneOf(const Move (&moves)[N]) {
    int total = 0;
    for (const Move& move : moves) total += move.weight;
    // The weights are taken off the roll until it falls below zero. With 50, 8 and 10 at the
    // front, a roll of 55 leaves 5 and then -3, which picks the second move.
    int roll = _dice.Next(total);
    for (const Move& move : moves) {
        if ((roll -= move.weight) < 0) return (this->*move.make)();
    }
}

template <class List>
auto Roamer::OneOf(const List& list) {
    // The list must not be empty, so callers check first. The element is returned by value and may
    // outlive the list.
    return list[_dice.Next(static_cast<int>(std::size(list)))];
}

void Roamer::Play() {
    constexpr Move kMoves[] = {{50, &Roamer::TapControl},  {8, &Roamer::TapTwice}, {10, &Roamer::TapAnywhere},
                               {6, &Roamer::Drag},         {2, &Roamer::Type},     {4, &Roamer::Idle},
                               {12, &Roamer::HeadForLevel}};
    // The board gets two turns in three while a screw can be reached; the table gets the rest.
    !Chance(3) && !ReachableScrews().empty() ? PlayBoard() : MakeOneOf(kMoves);
    // Mostly too soon for an animation to have ended, which is where views step on each other.
    _session.Step(_dice.Next(Chance(3) ? 45 : 8));
}

void Roamer::PlayOrDisturb() {
    // The weights add up to 195, of which 15 are disturbances: about one turn in 13.
    constexpr Move kMoves[] = {{180, &Roamer::Play},       {5, &Roamer::LoseFocus}, {2, &Roamer::Resize},
                               {2, &Roamer::JumpClock},    {3, &Roamer::UpsetAds},  {1, &Roamer::UpsetServer},
                               {1, &Roamer::UpsetNetwork}, {1, &Roamer::UpsetStore}};
    MakeOneOf(kMoves);
    if (Chance(10)) ExpectToGoOn();
}

// Further random taps would often get out of these states, where a player would have given up.
void Roamer::ExpectToGoOn() {
    constexpr double kLongestWait = 40;
    // Limbo is tested first because its message can name the level's status, which the more
    // general test below does not.
    if (!_session.WaitUntil(std::not_fn(InLimbo))) {
        throw std::runtime_error(fmt::format("the level stays {} with nothing to do", EnumName(Driver().Status())));
    }
    if (!_session.WaitUntil(std::not_fn(NothingToTap), kLongestWait)) throw std::runtime_error("nothing can be tapped");
}

bool Roamer::FindLevel() {
    // The wait stands in the loop's header so that a continue passes through it too.
    for (const double end = Time::Real() + kLongestSearch; Time::Real() < end; _session.Wait(0.6)) {
        // Counted before the tap, to compare with afterwards. At zero no later count can be
        // smaller, so success is ruled out.
        const size_t screws = ReachableScrews().empty() ? 0 : Driver().GetFirstGuideScrewItems().size();
        // A tap alone proves nothing; the level counts as found once the number of guide screws
        // has dropped within the time allowed.
        if (TapScrew(true) &&
            _session.WaitUntil([&] { return Driver().GetFirstGuideScrewItems().size() < screws; }, 2)) {
            return true;
        }
        // While there are screws, three rounds in four go straight to the next one. The fourth
        // tries the controls, in case something other than the choice of screw is in the way.
        if (screws > 0 && !Chance(4)) continue;
        Chance(6) ? TapAnywhere() : HeadForLevel();
    }
    return false;
}

Vec2 Roamer::Anywhere() {
    // Two declarations fix the order of the draws. As arguments of one call they could be
    // evaluated in either order, and a seed would not mean the same with every compiler.
    const double x = _dice.NextDouble(), y = _dice.NextDouble();
    return Camera::View().At(Vec2(x, y));
}

// Of a few random controls the one tapped least, so that rare views get their turn and no circle is walked for ever.
void Roamer::TapControl() {
    constexpr int kCandidates = 3;
    const std::vector<Ref<Node>> controls = Sight::Controls();
    if (controls.empty()) return TapAnywhere();
    Ref<Node> chosen = OneOf(controls);
    for (int i = 1; i < kCandidates; ++i) {
        // A path not met before counts as zero. Counting by path rather than by node keeps the
        // tally when a view is closed and built anew.
        if (const Ref<Node> other = OneOf(controls); _taps[other->Path()] < _taps[chosen->Path()]) chosen = other;
    }
    ++_taps[chosen->Path()];
    // Noted before the tap, which may close the view.
    _visited.insert(Sight::ViewOf(*chosen));
    _session.Tap(*Sight::TapPoint(*chosen));
}

void Roamer::HeadForLevel() {
    std::vector<Ref<Node>> controls = Sight::Controls();
    std::erase_if(controls, std::not_fn(LeadsOn));
    // One turn in four goes to any control, so a name that matches but leads nowhere can't hold
    // the search for ever.
    controls.empty() || Chance(4) ? TapControl() : _session.Tap(*Sight::TapPoint(*OneOf(controls)));
}

void Roamer::TapTwice() {
    const std::vector<Ref<Node>> controls = Sight::Controls();
    if (controls.empty()) return;
    const Vec2 first = *Sight::TapPoint(*OneOf(controls));
    // Both points are found before the first tap, so the second lands where its control was, even
    // if the first tap has changed the screen.
    const Vec2 second = Chance(2) ? first : *Sight::TapPoint(*OneOf(controls));
    _session.Tap(first);
    _session.Tap(second);
}

void Roamer::TapAnywhere() { _session.Tap(Anywhere()); }

void Roamer::Drag() {
    const Vec2 from = Anywhere(), to = Anywhere();
    _session.Drag(from, to, _dice.NextDouble() / 2);
}

void Roamer::Type() {
    constexpr const char* kTexts[] = {"a", " ", "{0}", "<b>", "%s\"'\\", "Бобр 海狸", "A name that is far too long"};
    constexpr Key kKeys[] = {Key::Enter, Key::Escape, Key::Backspace, Key::Tab};
    _session.Send(TextTyped{OneOf(kTexts)});
    // Drawn once, so that the key that goes down is the one that comes up.
    const Key key = OneOf(kKeys);
    for (const bool down : {true, false}) _session.Send(KeyInput{.key = key, .down = down});
}

void Roamer::Idle() { _session.Wait(_dice.NextDouble() * 3); }

void Roamer::PlayBoard() {
    const bool carefully = !Chance(4);
    // The row of taps ends early when no screw can be reached any more.
    for (int taps = _dice.Next(1, 12); taps > 0 && TapScrew(carefully); --taps) _session.Step(_dice.Next(12));
    // Random play hardly ever wins a large level, and much of the game lies behind a win.
    if (carefully && Chance(3) && !ReachableScrews().empty() && Sight::TapPoint("BtnPause"))
        Driver().Debug_CompleteGame();
}

bool Roamer::TapScrew(bool fitting) {
    std::vector<Ref<ScrewItem>> screws = ReachableScrews();
    if (screws.empty()) return false;
    const auto unwanted = [&](const Ref<ScrewItem>& screw) { return Fits(screw) != fitting; };
    // If no screw is of the wanted kind, all of them stay in the draw, so false means only that
    // none can be reached.
    if (!std::ranges::all_of(screws, unwanted)) std::erase_if(screws, unwanted);
    _session.Tap(PlaceOf(OneOf(screws)));
    return true;
}

void Roamer::LoseFocus() {
    constexpr int kSecondsAway[] = {1, 20, 400, 4000, 90000};
    const bool withFingerDown = Chance(4);
    // The finger goes down before the focus is lost and comes up after its return, usually
    // somewhere else.
    if (withFingerDown) _session.Press(Anywhere());
    if (Chance(2)) {
        RunCommand(_session, fmt::format("away seconds={}", OneOf(kSecondsAway)));
    } else {
        _session.Send(FocusChanged{false});
        _session.Step(_dice.Next(90));
        // The focus has to come back here, or the moves that follow would play a game in the
        // background.
        _session.Send(FocusChanged{true});
    }
    if (withFingerDown) _session.Release(Anywhere());
}

void Roamer::Resize() {
    constexpr const char* kSizes[] = {"1080 1920", "540 960", "1080 2400", "768 1024", "1280 720", "300 900"};
    RunCommand(_session, fmt::format("resize {}", OneOf(kSizes)));
}

void Roamer::JumpClock() {
    constexpr const char* kSpans[] = {"minutes=10", "hours=5",    "hours=14", "days=1", "days=3",
                                      "days=40",    "minutes=-5", "hours=-9", "days=-2"};
    RunCommand(_session, fmt::format("clock {}", OneOf(kSpans)));
}

void Roamer::UpsetAds() {
    // Repeats act as weights: three draws in seven bring working ads back.
    constexpr const char* kWays[] = {"fill", "fill", "fill", "no-fill", "silent", "fail-display", "late-reward"};
    RunCommand(_session, fmt::format("ad {}", OneOf(kWays)));
}

void Roamer::UpsetStore() { RunCommand(_session, fmt::format("setting standins.store.fails \"{}\"", Chance(3))); }

void Roamer::UpsetServer() {
    // Here too three draws in seven restore the normal state, so that a fault doesn't last for the
    // rest of the run.
    constexpr const char* kWays[] = {"up", "up", "up", "down", "stall", "cut", "garbage"};
    RunCommand(_session, fmt::format("server {}", OneOf(kWays)));
}

void Roamer::UpsetNetwork() { RunCommand(_session, Chance(3) ? "network off" : "network on"); }

}  // namespace nuvora
