/// A snapshot of which screws block which. A screw depends on the screws that lie over it and on every screw that holds
/// a jam lying over it. It is built for each decision of the box generator, in the storage of the one before, or kept
/// as it is when the board is as it was then.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "boxgen/node_set.h"
#include "boxgen/screw_board.h"

namespace nuvora {

class ScrewDependencyGraph;

struct ScrewDependencyGraphNode {
    int Screw;
    int ScrewType;
    bool Visible;
    /// The node's place in the graph's creation order.
    int Index;
    std::vector<const ScrewDependencyGraphNode*> DirectDependencies;

    ScrewDependencyGraphNode(const BoardScrew& screw, int index) { Reset(screw, index); }

    /// The screw can be taken now.
    bool DirectTaken() const { return Visible && DirectDependencies.empty(); }
    /// Everything that must go first.
    const NodeSet& GetAllDependencies() const;

private:
    friend class ScrewDependencyGraph;

    /// Makes it the node of another screw, keeping its storage.
    void Reset(const BoardScrew& screw, int index);
    void ForgetDependencies();
    /// Makes the set while no cycle has been met, or until one is.
    void FillWithoutCycles() const;
    /// Makes the set by joining in those of the direct dependencies in order, as far as each is known.
    void FillInOrder() const;

    mutable NodeSet _allDependencies;
    mutable bool _allKnown = false;
    /// Its set is being made: a node that reaches it now has met a cycle.
    mutable bool _filling = false;
    ScrewDependencyGraph* _graph = nullptr;
};

/// Where each of a list of ids stands in it: straight from a table while the ids are small, as those of a board are, or
/// else by a search of them sorted.
class IdPlaces final {
public:
    static constexpr int kNone = -1;

    /// Place i holds `ids[i]`; of equal ids, the first place counts.
    void Assign(std::span<const int> ids);
    /// The place of the id, or `kNone`. Asked for every cover and every blocker of a build, so the table is read here.
    int Find(int id) const {
        if (!_direct) return FindSorted(id);
        return id >= 0 && id < static_cast<int>(_byValue.size()) ? _byValue[id] : kNone;
    }

private:
    int FindSorted(int id) const;

    bool _direct = true;
    std::vector<int> _byValue;
    std::vector<std::pair<int, int>> _sorted;
};

class ScrewDependencyGraph final {
public:
    using NodeList = std::vector<const ScrewDependencyGraphNode*>;

    ScrewDependencyGraph() = default;
    /// Screws shown in colour get nodes, and so does whatever blocks them.
    explicit ScrewDependencyGraph(const IScrewBoard& board) { Build(board); }
    ScrewDependencyGraph(const ScrewDependencyGraph&) = delete;
    ScrewDependencyGraph& operator=(const ScrewDependencyGraph&) = delete;

    /// Builds the graph from the board as it stands now. The nodes of the last build are no longer valid, unless the
    /// board is as it was then: the graph is kept, and answers as a new one would.
    void Build(const IScrewBoard& board);

    /// In creation order, which is the order of every answer below.
    std::span<const ScrewDependencyGraphNode> Nodes() const { return {_nodes.data(), _count}; }
    const ScrewDependencyGraphNode* FindNode(int screwId) const;
    NodeList GetScrews(int screwType, bool directTaken) const;
    /// The nodes of the colour, in creation order.
    std::span<const ScrewDependencyGraphNode* const> NodesOfType(int screwType) const;
    const ScrewDependencyGraphNode* GetNonDependencyScrewNode(int screwType) const;
    std::vector<int> GetAllScrewTypes() const;
    /// The given screws and all that block them.
    static NodeSet FindsAllScrewsWithDependencies(const NodeList& nodes);
    /// The screw ids of a set, in node order.
    std::vector<int> Ids(const NodeSet& nodes) const;
    /// How many screws of the colour are on the board, shown or not, as the board stood when the graph was built.
    int ScrewsOnBoard(int screwType) const;

    /// What a price of digging out screws of a colour was worked out for: the colour, the holes open to it, and how
    /// many of it are missing.
    struct DigAsked {
        int screwType, holes, missing;
        bool operator==(const DigAsked&) const = default;
    };
    /// A price of digging found on this graph, which holds as long as the graph does.
    std::optional<int> KnownDig(const DigAsked& asked) const;
    void KeepDig(const DigAsked& asked, int price) const;

private:
    static constexpr int kNone = IdPlaces::kNone;

    friend struct ScrewDependencyGraphNode;

    /// Makes the screws that the board has just answered those of the graph.
    void TakeScrews();
    /// The board is as it was at the last build.
    void Keep();
    /// Every node's set of all that must go first is to be made again.
    void ForgetDependencies();
    void AddScrew(const BoardScrew& screw, const std::vector<ScrewCover>& covers);
    /// Logs each screw that holds a jam over the screw and has no place among the screws.
    void LogMissingHolders(const std::vector<ScrewCover>& covers) const;
    /// The screw's node, made now if it has none. Asked for every blocker of a build, and most have one already.
    ScrewDependencyGraphNode& NodeOf(const BoardScrew& screw, int place) {
        const int at = _nodeAt[place];
        return at == kNone ? NewNode(screw, place) : _nodes[at];
    }
    ScrewDependencyGraphNode& NewNode(const BoardScrew& screw, int place);

    std::vector<BoardScrew> _screws;
    /// The board's screws as it answers now, to tell them from those the graph was built from.
    std::vector<BoardScrew> _askedScrews;
    std::vector<int> _ids;
    IdPlaces _screwAt;
    /// For each place in `_screws`, the index of its node, or `kNone`.
    std::vector<int> _nodeAt;
    /// Only the first `_count` are this build's; the others keep their storage for the next.
    std::vector<ScrewDependencyGraphNode> _nodes;
    size_t _count = 0;
    /// For each place in `_screws`, the last screw added whose direct dependencies its node joined: a screw under many
    /// jams is held by some screws through several of them, and each is listed once.
    std::vector<int> _blockingFor;
    /// The places of the screws that hold the screw being added, and the most screws that hold one jam.
    std::vector<int> _blockers;
    size_t _mostPinned = 1;
    std::vector<std::pair<int, int>> _screwsOfType;
    /// The jams that lie over screws shown, as often as they do, and for each the place in `_pinned` of the screws that
    /// hold it.
    std::vector<int> _jamCovers;
    IdPlaces _jamAt;
    std::vector<int> _pinnedAt;
    std::vector<int> _jams;
    std::vector<std::vector<int>> _pinned;
    /// The places in `_screws` of the screws that hold each jam, or `kNone`: jam j's are from `_pinnedStart[j]` up to
    /// `_pinnedStart[j + 1]`.
    std::vector<int> _pinnedPlaces, _pinnedStart;
    std::vector<int> _shown;
    /// What lies over each screw shown, in the order of `_shown`, as the graph was built from.
    std::vector<std::vector<ScrewCover>> _covers;
    /// Whether the graph has been built, and the board's answers now, to tell them from those it was built from.
    bool _built = false;
    std::vector<std::vector<ScrewCover>> _askedCovers;
    std::vector<std::vector<int>> _askedPinned;
    /// Whether any node's set of all that must go first has met a cycle since the last build: from then on, sets are
    /// made in the order of asking.
    bool _cycleMet = false;
    mutable std::vector<std::pair<DigAsked, int>> _digs;
    /// The colours of the nodes in the order in which they first appear, and the nodes of each in node order, made when
    /// first asked for after a build: a decision asks for the screws of every colour, and a board may have dozens.
    void SortByType() const;
    /// The place of the colour in `_types`, or `kNone`; with `add`, a colour not yet there is given the next.
    int SlotOf(int screwType, bool add) const;
    /// Colours from zero up to this are found through a table.
    static constexpr int kDirectTypes = 1024;
    mutable bool _typesKnown = false;
    mutable std::vector<int> _types;
    mutable std::vector<int> _typeSlot;
    mutable std::vector<NodeList> _ofType;
};

}  // namespace nuvora
