/// The ways in which outside data reaches the game. Each passes its documents through a `Tamperer` on their way to the
/// code that really uses them, and plays on the result.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace nuvora {

class Session;

/// Gives what is to take a document's place. It may be called on any thread.
using Tamperer = std::function<std::string(const std::string& name, const std::string& document)>;

struct Target {
    const char* name;
    /// Launches the game and plays. Throws if the player is kept from playing.
    void (*run)(Session&, const Tamperer&);
    /// Starts on the data folder that `PlayFirstDay` leaves, instead of an empty one.
    bool isSecondDay = false;
};

std::span<const Target> Targets();

/// Leaves a save with something in every record.
void PlayFirstDay(Session& session);

}  // namespace nuvora
