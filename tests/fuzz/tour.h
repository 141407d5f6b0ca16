/// A hurried player, who opens everything at home, takes what is offered and plays a level, by real taps. Whatever is
/// not there is passed over, since damaged data may well hide it.
#pragma once

#include <string_view>

namespace nuvora {

class Session;

class Tour final {
public:
    explicit Tour(Session& session) : _session(session) {}

    /// Throws unless the loading screen ends.
    void Load();
    void VisitHome();
    /// Leaves a few screws taken. False when no level can be started.
    bool EnterLevel();
    void TakeScrews(int count);
    void UseBoosters();
    void Win();
    void Lose();

private:
    void GoHome();
    void Wait(double seconds);
    bool TapIfThere(std::string_view thing);
    /// Takes each popup's offer, and closes it.
    void GetThroughPopups();

    Session& _session;
};

}  // namespace nuvora
