/// A snapshot of which screws block which. A screw depends on the screws that lie over it and on every screw that holds
/// a jam lying over it. It is built afresh for each decision of the box generator.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "boxgen/screw_board.h"

namespace nuvora {

struct ScrewDependencyGraphNode {
    int Screw;
    int ScrewType;
    bool Visible;
    std::vector<const ScrewDependencyGraphNode*> DirectDependencies;

    explicit ScrewDependencyGraphNode(const BoardScrew& screw)
        : Screw(screw.id), ScrewType(screw.type), Visible(screw.visible) {}

    /// The screw can be taken now.
    bool DirectTaken() const { return Visible && DirectDependencies.empty(); }
    void AddDependency(const ScrewDependencyGraphNode& node);
    /// The ids of everything that must go first.
    const std::set<int>& GetAllDependencies() const;

private:
    mutable std::optional<std::set<int>> _allDependencies;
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
    /// The ids of the given screws and of all that block them.
    static std::set<int> FindsAllScrewsWithDependencies(const NodeList& nodes);

private:
    void AddScrew(const BoardScrew& screw, const IScrewBoard& board, const std::vector<BoardScrew>& screws);
    void AddDependency(const BoardScrew& screw, const BoardScrew* dependency);
    ScrewDependencyGraphNode& NodeOf(const BoardScrew& screw);

    std::deque<ScrewDependencyGraphNode> _nodes;  // A deque, because nodes point at each other.
};

}  // namespace nuvora
