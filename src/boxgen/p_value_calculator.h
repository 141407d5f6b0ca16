/// Prices a new box of a colour: how many other screws the player must at best put into the holder to dig it out.
#pragma once

#include "boxgen/p_value_info.h"
#include "boxgen/screw_dependency_graph.h"

namespace nuvora {

class GameState;

/// Lives for one decision, on the stack.
class PValueCalculator final {
public:
    /// Digging searches score at most this many ways of choosing screws for one colour, then keep the cheapest found.
    /// Boards of real levels stay far below it; it bounds one made to defeat the search.
    static constexpr int kMaxDigsScored = 1000;

    PValueCalculator(const GameState& state, const ScrewDependencyGraph& graph) : _state(state), _graph(graph) {}

    /// Everything but `ValidCandidate`, whose test differs between the generator versions.
    PValueInfo CalPValueForScrew(int screwType) const;

private:
    using NodeList = ScrewDependencyGraph::NodeList;

    int KnownOrCheapestDig(int screwType, const NodeList& free, const NodeList& blocked, int missing) const;
    int CheapestDig(int screwType, const NodeList& free, const NodeList& blocked, int missing) const;

    const GameState& _state;
    const ScrewDependencyGraph& _graph;
};

}  // namespace nuvora
