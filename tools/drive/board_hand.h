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
    /// A tap would not send it to the holder.
    static bool Fits(const Ref<ScrewItem>& screw);
    static bool IsOver();
    /// No screw is flying, no box is coming or going, and input is allowed.
    static bool AtRest();

    /// These wait for the board to offer such a screw, and give false if it doesn't or the level stops.
    bool TakeFitting();
    bool TakeSpare();
    /// What the `MovePlanner` advises.
    bool TakeBest();
    /// A screw for the holder if there is one.
    bool TakeWorst();
    bool TakeAny();

    /// Closes popups, and after a loss tries again, until the level takes taps. False if it ends meanwhile or never
    /// does.
    bool GetToTheBoard();
    /// Makes that kind of move until the level ends or offers none.
    void PlayOut(bool (BoardHand::*take)());
    int Taps() const { return _taps; }
    int FullestHolder() const { return _fullestHolder; }

private:
    using Choice = Ref<ScrewItem> (*)();

    bool Take(Choice atOnce, Choice atRest);

    Session& _session;
    int _taps = 0;
    int _fullestHolder = 0;
};

struct LevelModel;

/// Starts this record in place of the player's level, from whatever screen is shown.
void StartLevel(Session& session, const std::shared_ptr<LevelModel>& level);

}  // namespace nuvora
