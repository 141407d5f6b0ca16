/// A monkey for the whole game: it taps whatever is on the screen, while the world around the game misbehaves.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/math.h"
#include "platform/random.h"

namespace nuvora {

class Session;

class Roamer final {
public:
    Roamer(Session& session, int64_t seed) : _session(session), _dice(seed) {}

    /// One random thing that a player might do, and a pause after it.
    void Play();
    /// The same, or now and then something that happens to the game from outside. Throws when the game is stuck.
    void PlayOrDisturb();
    /// Taps its way from wherever the game is into a level, and takes a screw there. False at a dead end.
    bool FindLevel();

    /// The names of the views whose controls it has tapped.
    const std::set<std::string>& Visited() const { return _visited; }

private:
    struct Move {
        int weight;
        void (Roamer::*make)();
    };

    template <size_t N>
    void MakeOneOf(const Move (&moves)[N]);
    template <class List>
    auto OneOf(const List& list);
    bool Chance(int oneIn) { return _dice.Next(oneIn) == 0; }
    Vec2 Anywhere();

    void ExpectToGoOn();
    void TapControl();
    void HeadForLevel();
    void TapTwice();
    void TapAnywhere();
    void Drag();
    void Type();
    void Idle();
    void PlayBoard();
    /// Prefers a screw that fits a box, or one that doesn't. False when the board is not there to be tapped.
    bool TapScrew(bool fitting);

    void LoseFocus();
    void Resize();
    void JumpClock();
    void UpsetAds();
    void UpsetStore();
    void UpsetServer();
    void UpsetNetwork();

    Session& _session;
    RandomGenerator _dice;
    /// By the control's path.
    std::map<std::string, int> _taps;
    std::set<std::string> _visited;
};

}  // namespace nuvora
