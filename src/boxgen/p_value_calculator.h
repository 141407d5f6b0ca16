/// Prices a new box of a colour: how many other screws the player must at best put into the holder to dig it out.
#pragma once

#include <set>

#include "boxgen/p_value_info.h"
#include "boxgen/screw_dependency_graph.h"

namespace nuvora {

class GameState;

/// Lives for one decision, on the stack.
class PValueCalculator final {
public:
    PValueCalculator(const GameState& state, const ScrewDependencyGraph& graph) : _state(state), _graph(graph) {}

    /// Everything but `ValidCandidate`, whose test differs between the generator versions.
    PValueInfo CalPValueForScrew(int screwType) const;

private:
    using NodeList = ScrewDependencyGraph::NodeList;

    int CheapestDig(int screwType, NodeList chosen, const NodeList& blocked, int missing) const;
    int DigCost(int screwType, const NodeList& targets) const;
    std::set<int> FindScrewsWhichMatchStages(const std::set<int>& screws, int candidateScrewType) const;

    const GameState& _state;
    const ScrewDependencyGraph& _graph;
};

}  // namespace nuvora
