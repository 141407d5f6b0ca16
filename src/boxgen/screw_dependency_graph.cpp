#include "boxgen/screw_dependency_graph.h"

#include <algorithm>

#include "platform/log.h"

namespace nuvora {
namespace {

template <class Map>
auto* Find(const Map& map, int id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

void ScrewDependencyGraphNode::AddDependency(const ScrewDependencyGraphNode& node) {
    if (std::ranges::count(DirectDependencies, &node) == 0) DirectDependencies.push_back(&node);
}

const NodeSet& ScrewDependencyGraphNode::GetAllDependencies() const {
    if (_allDependencies) return *_allDependencies;
    // Stored before it is filled, so that a cycle ends at this node.
    _allDependencies.emplace();
    for (const ScrewDependencyGraphNode* dependency : DirectDependencies) {
        _allDependencies->Insert(dependency->Index);
        *_allDependencies |= dependency->GetAllDependencies();
    }
    return *_allDependencies;
}

ScrewDependencyGraph::ScrewDependencyGraph(const IScrewBoard& board) {
    const std::vector<BoardScrew> screws = board.Screws();
    ScrewsById byId;
    byId.reserve(screws.size());
    _nodeOfScrew.reserve(screws.size());
    for (const BoardScrew& screw : screws) {
        byId.try_emplace(screw.id, &screw);
        ++_screwsOfType[screw.type];
    }
    std::vector<int> shown;
    for (const BoardScrew& screw : screws)
        if (screw.visible) shown.push_back(screw.id);
    std::vector<std::vector<ScrewCover>> covers = board.CoversOfAll(shown);
    PinsByJam pins;
    for (size_t i = 0; const BoardScrew& screw : screws)
        if (screw.visible) AddScrew(screw, std::move(covers[i++]), board, byId, pins);
}

void ScrewDependencyGraph::AddScrew(const BoardScrew& screw, std::vector<ScrewCover> covers, const IScrewBoard& board,
                                    const ScrewsById& screws, PinsByJam& pins) {
    // A screw taken in this very frame has left the board, though its collider has not.
    std::erase_if(covers, [&](const ScrewCover& cover) {
        return cover.kind == ScrewCover::Kind::Screw && !Find(screws, cover.id);
    });
    if (covers.empty()) AddDependency(screw, nullptr);
    const auto addBlocker = [&](int id) {
        const BoardScrew* blocker = Find(screws, id);
        if (!blocker) Log::Error("can not find screw with id {}", id);
        AddDependency(screw, blocker);
    };
    for (const ScrewCover& cover : covers) {
        if (cover.kind == ScrewCover::Kind::Screw) {
            addBlocker(cover.id);
            continue;
        }
        auto [pinned, added] = pins.try_emplace(cover.id);
        if (added) pinned->second = board.ScrewsPinnedTo(cover.id);
        for (int id : pinned->second) addBlocker(id);
    }
}

void ScrewDependencyGraph::AddDependency(const BoardScrew& screw, const BoardScrew* dependency) {
    ScrewDependencyGraphNode& node = NodeOf(screw);
    if (dependency) node.AddDependency(NodeOf(*dependency));
}

ScrewDependencyGraphNode& ScrewDependencyGraph::NodeOf(const BoardScrew& screw) {
    ScrewDependencyGraphNode*& node = _nodeOfScrew[screw.id];
    if (!node) node = &_nodes.emplace_back(screw, static_cast<int>(_nodes.size()));
    return *node;
}

const ScrewDependencyGraphNode* ScrewDependencyGraph::FindNode(int screwId) const {
    return Find(_nodeOfScrew, screwId);
}

ScrewDependencyGraph::NodeList ScrewDependencyGraph::GetScrews(int screwType, bool directTaken) const {
    NodeList nodes;
    for (const ScrewDependencyGraphNode& node : _nodes)
        if (node.ScrewType == screwType && node.DirectTaken() == directTaken) nodes.push_back(&node);
    return nodes;
}

const ScrewDependencyGraphNode* ScrewDependencyGraph::GetNonDependencyScrewNode(int screwType) const {
    for (const ScrewDependencyGraphNode& node : _nodes)
        if (node.ScrewType == screwType && node.DirectDependencies.empty()) return &node;
    return nullptr;
}

std::vector<int> ScrewDependencyGraph::GetAllScrewTypes() const {
    std::vector<int> types;
    for (const ScrewDependencyGraphNode& node : _nodes)
        if (std::ranges::count(types, node.ScrewType) == 0) types.push_back(node.ScrewType);
    return types;
}

NodeSet ScrewDependencyGraph::FindsAllScrewsWithDependencies(const NodeList& nodes) {
    NodeSet all;
    for (const ScrewDependencyGraphNode* node : nodes) {
        all.Insert(node->Index);
        all |= node->GetAllDependencies();
    }
    return all;
}

int ScrewDependencyGraph::ScrewsOnBoard(int screwType) const {
    const auto found = _screwsOfType.find(screwType);
    return found == _screwsOfType.end() ? 0 : found->second;
}

std::vector<int> ScrewDependencyGraph::Ids(const NodeSet& nodes) const {
    std::vector<int> ids;
    nodes.ForEach([&](int index) { ids.push_back(_nodes[index].Screw); });
    return ids;
}

}  // namespace nuvora
