#include "boxgen/screw_dependency_graph.h"

#include <algorithm>

#include "platform/log.h"

namespace nuvora {
namespace {

const BoardScrew* FindScrew(const std::vector<BoardScrew>& screws, int id) {
    const auto found = std::ranges::find(screws, id, &BoardScrew::id);
    return found == screws.end() ? nullptr : &*found;
}

}  // namespace

void ScrewDependencyGraphNode::AddDependency(const ScrewDependencyGraphNode& node) {
    if (std::ranges::count(DirectDependencies, &node) == 0) DirectDependencies.push_back(&node);
}

const std::set<int>& ScrewDependencyGraphNode::GetAllDependencies() const {
    if (_allDependencies) return *_allDependencies;
    // Stored before it is filled, so that a cycle ends at this node.
    std::set<int>& all = _allDependencies.emplace();
    for (const ScrewDependencyGraphNode* dependency : DirectDependencies) {
        all.insert(dependency->Screw);
        for (int id : dependency->GetAllDependencies()) all.insert(id);
    }
    return all;
}

ScrewDependencyGraph::ScrewDependencyGraph(const IScrewBoard& board) {
    const std::vector<BoardScrew> screws = board.Screws();
    for (const BoardScrew& screw : screws)
        if (screw.visible) AddScrew(screw, board, screws);
}

void ScrewDependencyGraph::AddScrew(const BoardScrew& screw, const IScrewBoard& board,
                                    const std::vector<BoardScrew>& screws) {
    std::vector<ScrewCover> covers = board.CoversOf(screw.id);
    // A screw taken in this very frame has left the board, though its collider has not.
    std::erase_if(covers, [&](const ScrewCover& cover) {
        return cover.kind == ScrewCover::Kind::Screw && !FindScrew(screws, cover.id);
    });
    if (covers.empty()) AddDependency(screw, nullptr);
    for (const ScrewCover& cover : covers) {
        for (int id : cover.kind == ScrewCover::Kind::Screw ? std::vector{cover.id} : board.ScrewsPinnedTo(cover.id)) {
            const BoardScrew* blocker = FindScrew(screws, id);
            if (!blocker) Log::Error("can not find screw with id {}", id);
            AddDependency(screw, blocker);
        }
    }
}

void ScrewDependencyGraph::AddDependency(const BoardScrew& screw, const BoardScrew* dependency) {
    ScrewDependencyGraphNode& node = NodeOf(screw);
    if (dependency) node.AddDependency(NodeOf(*dependency));
}

ScrewDependencyGraphNode& ScrewDependencyGraph::NodeOf(const BoardScrew& screw) {
    const auto found = std::ranges::find(_nodes, screw.id, &ScrewDependencyGraphNode::Screw);
    return found != _nodes.end() ? *found : _nodes.emplace_back(screw);
}

const ScrewDependencyGraphNode* ScrewDependencyGraph::FindNode(int screwId) const {
    const auto found = std::ranges::find(_nodes, screwId, &ScrewDependencyGraphNode::Screw);
    return found == _nodes.end() ? nullptr : &*found;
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

std::set<int> ScrewDependencyGraph::FindsAllScrewsWithDependencies(const NodeList& nodes) {
    std::set<int> ids;
    for (const ScrewDependencyGraphNode* node : nodes) {
        ids.insert(node->Screw);
        const std::set<int>& blockers = node->GetAllDependencies();
        ids.insert(blockers.begin(), blockers.end());
    }
    return ids;
}

}  // namespace nuvora
