/// Plays the running level with real taps, a move at a time. It looks only at what a player could see.
#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"

namespace nuvora {

class ScrewItem;
class Session;

class BoardHand final {
public:
    explicit BoardHand(Session& session) : _session(session) {}

    /// The screws that a tap would take, given room for them.
    static std::vector<Ref<ScrewItem>> FreeScrews();
    /// No screw is flying, no box is coming or going, and input is allowed.
    static bool AtRest();

    /// These wait for the board to offer such a screw, and give false if it doesn't or the level stops.
    bool TakeFitting();
    bool TakeSpare();
    /// A screw for a box if there is one, else one that helps to dig such a screw out.
    bool TakeBest();
    /// A screw for the holder if there is one.
    bool TakeWorst();

private:
    using Choice = Ref<ScrewItem> (*)();

    bool Take(Choice atOnce, Choice atRest);

    Session& _session;
};

struct LevelModel;

/// Starts this record in place of the player's level, from whatever screen is shown.
void StartLevel(Session& session, const std::shared_ptr<LevelModel>& level);

}  // namespace nuvora
