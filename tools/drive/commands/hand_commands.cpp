// What the player does.

#include <algorithm>

#include "base/strings.h"
#include "drive/command.h"
#include "drive/sight.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace nuvora {
namespace {

// Turns script lines into player input: pointer taps and drags, wheel turns, typed text and key
// events, all handed to the session. The pointer commands other than release go through Aim, which
// yields a world position either from an explicit field or by waiting for the named thing to hold
// still. Keyboard commands skip aiming and go through SendChord and KeyNamed. Positions in scripts
// are canvas units and are divided down to world units before use.
constexpr float kCanvasUnitsPerWorldUnit = 100;

// Names must be lower case, because SendChord lowers the chord before the lookup. Single letters
// need no entry, as KeyNamed computes them.
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"escape", Key::Escape}, {"enter", Key::Enter},  {"tab", Key::Tab},       {"space", Key::Space},
    {"left", Key::Left},     {"right", Key::Right},  {"up", Key::Up},         {"down", Key::Down},
    {"home", Key::Home},     {"end", Key::End},      {"delete", Key::Delete}, {"backspace", Key::Backspace},
    {"shift", Key::Shift},   {"ctrl", Key::Control}, {"alt", Key::Alt},
};

// Serves both positions and offsets, since it scales without shifting the origin: (250, -100) in
// the script becomes (2.5, -1) in the world.
Vec2 PointField(const Outline& line, std::string_view field) {
    return line.Get<Vec2>(field) / kCanvasUnitsPerWorldUnit;
}

/// Waits, as a player would, until the thing is there, can be reached and has come to rest.
Vec2 Aim(Session& session, const Outline& line) {
    // An explicit position is taken at once, with no check that anything is there and no wait for
    // it to rest.
    if (line.Field("at")) return PointField(line, "at");
    constexpr float kRestingDistance = 0.03f;
    std::optional<Vec2> point, before;
    const auto atRest = [&] {
        // Each poll moves the last point into `before`, so at least two polls in a row must find a
        // point. Found at x = 1.00, 1.05 and 1.06, the thing is still moving at the second poll
        // (0.05 apart) and at rest at the third (0.01). A poll that finds nothing empties `point`,
        // and the comparison starts afresh.
        before = std::exchange(point, Sight::TapPoint(line.Word(1)));
        return point && before && glm::distance(*point, *before) < kRestingDistance;
    };
    if (!session.WaitUntil(atRest, line.Get("within", Session::kPatience))) {
        line.Fail(fmt::format("no tap can reach \"{}\"", line.Word(1)));
    }
    // Relies on Fail not returning, since `point` may be empty after a timeout.
    return *point;
}

Key KeyNamed(const Outline& line, const std::string& name) {
    // Counts on the letters being consecutive in Key: "c" is Key::A + 2. Other names, digits
    // included, must be in the table or the line fails.
    if (name.size() == 1 && std::islower(name[0])) return static_cast<Key>(static_cast<int>(Key::A) + name[0] - 'a');
    const auto found = std::ranges::find(kNamedKeys, name, [](const auto& entry) { return entry.first; });
    if (found == std::end(kNamedKeys)) line.Fail("unknown key " + name);
    return found->second;
}

/// Presses or releases all of a chord such as "ctrl+a".
void SendChord(Session& session, const Outline& line, bool down) {
    const std::string chord = ToLower(line.Word(1));
    // The keys go out in the order written, for the release as well. For "ctrl+a" both key-down
    // events carry the control flag, the one for ctrl itself included, while both key-up events
    // carry no modifier.
    for (const std::string& name : Split(chord, '+')) {
        session.Send(KeyInput{.key = KeyNamed(line, name),
                              .down = down,
                              .shift = down && Contains(chord, "shift"),
                              .control = down && Contains(chord, "ctrl")});
    }
}

const Command kTap("tap", [](Session& session, const Outline& line) {
    const Vec2 point = Aim(session, line);
    // The point is found once, so repeated taps all land there even if the first one moves the
    // thing. With times=0 the line still waits for its target but doesn't tap.
    for (int i = line.Get("times", 1); i > 0; --i) session.Tap(point);
});

const Command kPress("press", [](Session& session, const Outline& line) { session.Press(Aim(session, line)); });
const Command kRelease("release", [](Session& session, const Outline&) { session.Release(Input::PointerWorld()); });

const Command kTapIf("tap-if", [](Session& session, const Outline& line) {
    const auto reachable = [&] { return Sight::TapPoint(line.Word(1)).has_value(); };
    // A thing that doesn't turn up in time is no failure here. Once it has turned up, though, Aim
    // applies its own wait and can still fail the line if the thing never comes to rest.
    if (session.WaitUntil(reachable, line.Get("within", 1.0))) session.Tap(Aim(session, line));
});

const Command kDrag("drag", [](Session& session, const Outline& line) {
    const Vec2 from = Aim(session, line);
    // `to` is a position and wins over `by`, which is an offset from the start: from (1, 2), by
    // (100, 0) ends at (2, 2).
    const Vec2 to = line.Field("to") ? PointField(line, "to") : from + PointField(line, "by");
    session.Drag(from, to, line.Get("time", 0.3));
});

const Command kWheel("wheel", [](Session& session, const Outline& line) {
    // Aim answers in world units but the wheel event carries screen pixels, hence the conversion.
    const Vec2 pixel = Camera::WorldToScreen(Aim(session, line));
    session.Send(WheelInput{.x = pixel.x, .y = pixel.y, .deltaY = line.Get("by", -1.f)});
});

const Command kType("type", [](Session& session, const Outline& line) { session.Send(TextTyped{line.Word(1)}); });

const Command kKey("key", [](Session& session, const Outline& line) {
    // Without a second word both lines run, giving a full keystroke. "down" leaves the chord held
    // until a later line says "up".
    if (line.Word(2) != "up") SendChord(session, line, true);
    if (line.Word(2) != "down") SendChord(session, line, false);
});

}  // namespace
}  // namespace nuvora
