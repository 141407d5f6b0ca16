/// Keeps notes, outside the game, of every store that a launch begins and finishes and of the rewards in it, so that
/// after a kill there is something to hold the save against.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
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

    /// A reward of an earlier launch's save that this launch has paid again, if any.
    const std::string& PaidTwice() const { return _paidTwice; }
    size_t RewardsStored() const { return _paidEarlier.size(); }

private:
    void ReadNotes(const std::filesystem::path& notes);
    void Observe(bool finished);
    std::vector<std::string> NewRewards();
    void Note(std::string_view kind, const std::string& text);

    std::ofstream _notes;
    std::set<std::string> _paidEarlier;
    std::string _paidTwice;
    std::string _progress;
    const Journal::Entry* _lastEvent = nullptr;
    bool _paysReward = false;
};

}  // namespace nuvora
