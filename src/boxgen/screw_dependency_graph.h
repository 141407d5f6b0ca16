/// A snapshot of which screws block which. A screw depends on the screws that lie over it and on every screw that holds
/// a jam lying over it. It is built afresh for each decision of the box generator.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "boxgen/node_set.h"
#include "boxgen/screw_board.h"

namespace nuvora {

struct ScrewDependencyGraphNode {
    int Screw;
    int ScrewType;
    bool Visible;
    /// The node's place in the graph's creation order.
    int Index;
    std::vector<const ScrewDependencyGraphNode*> DirectDependencies;

    ScrewDependencyGraphNode(const BoardScrew& screw, int index)
        : Screw(screw.id), ScrewType(screw.type), Visible(screw.visible), Index(index) {}

    /// The screw can be taken now.
    bool DirectTaken() const { return Visible && DirectDependencies.empty(); }
    void AddDependency(const ScrewDependencyGraphNode& node);
    /// Everything that must go first.
    const NodeSet& GetAllDependencies() const;

private:
    mutable std::optional<NodeSet> _allDependencies;
};

class ScrewDependencyGraph final {
public:
    using NodeList = std::vector<const ScrewDependencyGraphNode*>;

    /// Screws shown in colour get nodes, and so does whatever blocks them.
    explicit ScrewDependencyGraph(const IScrewBoard& board);
    ScrewDependencyGraph(const ScrewDependencyGraph&) = delete;
    ScrewDependencyGraph& operator=(const ScrewDependencyGraph&) = delete;

    /// In creation order, which is the order of every answer below.
    const std::deque<ScrewDependencyGraphNode>& Nodes() const { return _nodes; }
    const ScrewDependencyGraphNode* FindNode(int screwId) const;
    NodeList GetScrews(int screwType, bool directTaken) const;
    const ScrewDependencyGraphNode* GetNonDependencyScrewNode(int screwType) const;
    std::vector<int> GetAllScrewTypes() const;
    /// The given screws and all that block them.
    static NodeSet FindsAllScrewsWithDependencies(const NodeList& nodes);
    /// The screw ids of a set, in node order.
    std::vector<int> Ids(const NodeSet& nodes) const;
    /// How many screws of the colour are on the board, shown or not, as the board stood when the graph was built.
    int ScrewsOnBoard(int screwType) const;

private:
    using ScrewsById = std::unordered_map<int, const BoardScrew*>;
    /// The screws that hold each jam asked about so far: many screws lie under one jam.
    using PinsByJam = std::unordered_map<int, std::vector<int>>;

    void AddScrew(const BoardScrew& screw, std::vector<ScrewCover> covers, const IScrewBoard& board,
                  const ScrewsById& screws, PinsByJam& pins);
    void AddDependency(const BoardScrew& screw, const BoardScrew* dependency);
    ScrewDependencyGraphNode& NodeOf(const BoardScrew& screw);

    std::deque<ScrewDependencyGraphNode> _nodes;  // A deque, because nodes point at each other.
    std::unordered_map<int, ScrewDependencyGraphNode*> _nodeOfScrew;
    std::unordered_map<int, int> _screwsOfType;
};

}  // namespace nuvora
