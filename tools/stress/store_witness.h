/// Keeps notes, outside the game, of every store that a launch begins and finishes and of the rewards in it, so that
/// after a kill there is something to hold the save against.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "standins/journal.h"

namespace nuvora {

class StoreWitness final {
public:
    /// For a game that has opened its save and not yet run a frame. Throws unless that save is the last store that the
    /// notes know to be finished, or the one that was under way.
    explicit StoreWitness(std::filesystem::path notes);
    ~StoreWitness();

    /// Runs as each store begins and ends; told whether it holds a reward.
    std::function<void(bool paysReward)> onStore;

    /// What this launch has paid that it should not have: a reward of an earlier launch's save again, or more than the
    /// videos and purchases of this launch were worth. Empty while all is well.
    const std::string& Fault() const { return _fault; }
    /// How many rewards that are due only once the save holds, by their kind, and how many videos and purchases all
    /// launches so far have paid for.
    std::string Summary() const;

private:
    void ReadNotes(const std::filesystem::path& notes);
    void Observe(bool finished);
    void ReadNewEvents();
    void Note(std::string_view kind, const std::string& text);
    void NoteCause(const std::string& cause);

    std::ofstream _notes;
    std::set<std::string> _paidEarlier;
    /// Rewards that are due only once, paid since the last store of the player's progress.
    std::set<std::string> _unstored;
    int _unstoredGains = 0;
    /// Videos finished and purchases made in this launch, and the payments that they account for, by their kind.
    std::map<std::string, int> _causes, _paidFor;
    /// Of all launches, for the summary.
    std::map<std::string, int> _causesNoted;
    std::string _fault;
    std::string _progress;
    const Journal::Entry* _lastEvent = nullptr;
    bool _paysReward = false;
};

}  // namespace nuvora
