#include "boxgen/screw_dependency_graph.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"

namespace nuvora {

void IdPlaces::Assign(std::span<const int> ids) {
    _byValue.clear();
    _sorted.clear();
    bool small = true;
    int high = -1;
    for (int id : ids) {
        small = small && id >= 0;
        high = std::max(high, id);
    }
    // A table no larger than a few times the list.
    _direct = small && high < static_cast<int>(4 * ids.size() + 64);
    if (_direct) {
        _byValue.assign(high + 1, kNone);
        for (size_t place = 0; place < ids.size(); ++place)
            if (int& at = _byValue[ids[place]]; at == kNone) at = static_cast<int>(place);
        return;
    }
    for (size_t place = 0; place < ids.size(); ++place) _sorted.emplace_back(ids[place], static_cast<int>(place));
    std::ranges::stable_sort(_sorted, {}, &std::pair<int, int>::first);
}

int IdPlaces::FindSorted(int id) const {
    const auto found = std::ranges::lower_bound(_sorted, id, {}, &std::pair<int, int>::first);
    return found == _sorted.end() || found->first != id ? kNone : found->second;
}

void ScrewDependencyGraphNode::Reset(const BoardScrew& screw, int index) {
    Screw = screw.id;
    ScrewType = screw.type;
    Visible = screw.visible;
    Index = index;
    DirectDependencies.clear();
    _allDependencies.Clear();
    _allKnown = false;
}

void ScrewDependencyGraphNode::ForgetDependencies() {
    _allDependencies.Clear();
    _allKnown = false;
}

const NodeSet& ScrewDependencyGraphNode::GetAllDependencies() const {
    if (_allKnown) return _allDependencies;
    if (!_graph->_cycleMet) {
        FillWithoutCycles();
        if (!_graph->_cycleMet) return _allDependencies;
        // What was made before the cycle was met is what every order of asking makes; the rest is made again.
        _graph->ForgetDependencies();
    }
    FillInOrder();
    return _allDependencies;
}

void ScrewDependencyGraphNode::FillWithoutCycles() const {
    // Where no screw reaches itself, a set is all that its node reaches, whatever the order, and holds the set of each
    // node in it: a blocker already reached through another adds nothing. The blockers of a screw under a pile come
    // from the top down, so the one below them all is joined first.
    _allKnown = true;
    _filling = true;
    for (auto dependency = DirectDependencies.rbegin(); dependency != DirectDependencies.rend(); ++dependency) {
        const ScrewDependencyGraphNode& over = **dependency;
        if (_allDependencies.Contains(over.Index)) continue;
        if (over._filling) {
            _graph->_cycleMet = true;
            break;
        }
        _allDependencies.Insert(over.Index);
        if (!over._allKnown) over.FillWithoutCycles();
        if (_graph->_cycleMet) break;
        _allDependencies |= over._allDependencies;
    }
    _filling = false;
}

void ScrewDependencyGraphNode::FillInOrder() const {
    // Known before it is filled, so that a cycle ends at this node.
    _allKnown = true;
    for (const ScrewDependencyGraphNode* dependency : DirectDependencies) {
        _allDependencies.Insert(dependency->Index);
        _allDependencies |= dependency->GetAllDependencies();
    }
}

void ScrewDependencyGraph::Build(const IScrewBoard& board) {
    board.ScrewsInto(_askedScrews);
    const bool sameScrews = _built && _askedScrews == _screws;
    if (!sameScrews) TakeScrews();
    board.CoversOfAll(_shown, _askedCovers);
    // Between two decisions the board is often as it was: then so is the graph, and every set of it made so far.
    if (sameScrews && _askedCovers == _covers) {
        board.ScrewsPinnedToAll(_jams, _askedPinned);
        if (_askedPinned == _pinned) return Keep();
    }
    std::swap(_covers, _askedCovers);
    _built = true;
    _cycleMet = false;
    _digs.clear();
    _typesKnown = false;
    _screwAt.Assign(_ids);
    _nodeAt.assign(_screws.size(), kNone);
    _blockingFor.assign(_screws.size(), kNone);
    // Nodes point at each other: they must not move while the graph is built.
    _count = 0;
    if (_nodes.capacity() < _screws.size()) {
        _nodes.clear();
        _nodes.reserve(_screws.size());
    }

    // Many screws lie under one jam: what holds each is asked once.
    _jamCovers.clear();
    for (const std::vector<ScrewCover>& over : _covers)
        for (const ScrewCover& cover : over)
            if (cover.kind == ScrewCover::Kind::Jam) _jamCovers.push_back(cover.id);
    _jamAt.Assign(_jamCovers);
    _jams.clear();
    _pinnedAt.assign(_jamCovers.size(), kNone);
    for (size_t place = 0; place < _jamCovers.size(); ++place) {
        if (_jamAt.Find(_jamCovers[place]) != static_cast<int>(place)) continue;
        _pinnedAt[place] = static_cast<int>(_jams.size());
        _jams.push_back(_jamCovers[place]);
    }
    board.ScrewsPinnedToAll(_jams, _pinned);
    _pinnedPlaces.clear();
    _pinnedStart.assign(1, 0);
    _mostPinned = 1;
    for (const std::vector<int>& held : _pinned) {
        for (int id : held) _pinnedPlaces.push_back(_screwAt.Find(id));
        _pinnedStart.push_back(static_cast<int>(_pinnedPlaces.size()));
        _mostPinned = std::max(_mostPinned, held.size());
    }

    for (size_t i = 0; const BoardScrew& screw : _screws)
        if (screw.visible) AddScrew(screw, _covers[i++]);
}

void ScrewDependencyGraph::TakeScrews() {
    std::swap(_screws, _askedScrews);
    _ids.clear();
    _screwsOfType.clear();
    _shown.clear();
    for (const BoardScrew& screw : _screws) {
        _ids.push_back(screw.id);
        const auto ofType = std::ranges::find(_screwsOfType, screw.type, &std::pair<int, int>::first);
        if (ofType == _screwsOfType.end())
            _screwsOfType.emplace_back(screw.type, 1);
        else
            ++ofType->second;
        if (screw.visible) _shown.push_back(screw.id);
    }
}

void ScrewDependencyGraph::Keep() {
    // A set that met no cycle is all that its node reaches, whenever it was asked for; one that met a cycle depends on
    // the order of the asking, so all are asked for afresh, as in a new graph.
    if (!_cycleMet) return;
    _cycleMet = false;
    _digs.clear();
    ForgetDependencies();
}

void ScrewDependencyGraph::ForgetDependencies() {
    for (size_t i = 0; i < _count; ++i) _nodes[i].ForgetDependencies();
}

void ScrewDependencyGraph::AddScrew(const BoardScrew& screw, const std::vector<ScrewCover>& covers) {
    const int place = _screwAt.Find(screw.id);
    // A screw taken in this very frame has left the board, though its collider has not.
    const auto gone = [&](const ScrewCover& cover) {
        return cover.kind == ScrewCover::Kind::Screw && _screwAt.Find(cover.id) == kNone;
    };
    // A free screw gets its node now, and a held one just before the first screw that holds it.
    ScrewDependencyGraphNode* node = std::ranges::all_of(covers, gone) ? &NodeOf(screw, place) : nullptr;
    // The places of the screws that hold it, in order, gathered first and then joined in one tight loop: a screw under
    // a deep pile has dozens. They are written into room made for the most there can be, with no check of the room
    // for each, and a screw that has no place is written over by the next; those that hold a jam and have none are
    // told apart, in the log, only where there are any.
    if (const size_t most = covers.size() * _mostPinned; _blockers.size() < most) _blockers.resize(most);
    int* const gathered = _blockers.data();
    size_t count = 0;
    bool held = false, missing = false;
    for (const ScrewCover& cover : covers) {
        if (cover.kind == ScrewCover::Kind::Screw) {
            const int blocker = _screwAt.Find(cover.id);
            gathered[count] = blocker;
            count += blocker != kNone ? 1 : 0;
            continue;
        }
        const int jam = _pinnedAt[_jamAt.Find(cover.id)];
        for (int at = _pinnedStart[jam]; at < _pinnedStart[jam + 1]; ++at) {
            held = true;
            const int blocker = _pinnedPlaces[at];
            missing = missing || blocker == kNone;
            gathered[count] = blocker;
            count += blocker != kNone ? 1 : 0;
        }
    }
    if (missing) LogMissingHolders(covers);
    if (count == 0 && !held) return;
    // No node is made between the gathering and here, so the screw's node comes before its first blocker's, as if it
    // had been made on meeting it.
    if (!node) node = &NodeOf(screw, place);
    // A blocker met again is known by its place, before its node is looked up: its node was found the first time.
    for (const int blocker : std::span<const int>(gathered, count))
        if (std::exchange(_blockingFor[blocker], place) != place)
            node->DirectDependencies.push_back(&NodeOf(_screws[blocker], blocker));
}

void ScrewDependencyGraph::LogMissingHolders(const std::vector<ScrewCover>& covers) const {
    for (const ScrewCover& cover : covers) {
        if (cover.kind == ScrewCover::Kind::Screw) continue;
        const int jam = _pinnedAt[_jamAt.Find(cover.id)];
        for (int at = _pinnedStart[jam]; at < _pinnedStart[jam + 1]; ++at)
            if (_pinnedPlaces[at] == kNone)
                Log::Error("can not find screw with id {}", _pinned[jam][at - _pinnedStart[jam]]);
    }
}

ScrewDependencyGraphNode& ScrewDependencyGraph::NewNode(const BoardScrew& screw, int place) {
    const int at = _nodeAt[place] = static_cast<int>(_count);
    if (_count < _nodes.size())
        _nodes[_count].Reset(screw, at);
    else
        _nodes.emplace_back(screw, at);
    ++_count;
    _nodes[at]._graph = this;
    return _nodes[at];
}

const ScrewDependencyGraphNode* ScrewDependencyGraph::FindNode(int screwId) const {
    const int place = _screwAt.Find(screwId);
    return place == kNone || _nodeAt[place] == kNone ? nullptr : &_nodes[_nodeAt[place]];
}

ScrewDependencyGraph::NodeList ScrewDependencyGraph::GetScrews(int screwType, bool directTaken) const {
    NodeList nodes;
    for (const ScrewDependencyGraphNode* node : NodesOfType(screwType))
        if (node->DirectTaken() == directTaken) nodes.push_back(node);
    return nodes;
}

std::span<const ScrewDependencyGraphNode* const> ScrewDependencyGraph::NodesOfType(int screwType) const {
    SortByType();
    const int slot = SlotOf(screwType, false);
    if (slot == kNone) return {};
    return _ofType[slot];
}

void ScrewDependencyGraph::SortByType() const {
    if (_typesKnown) return;
    _typesKnown = true;
    _types.clear();
    _typeSlot.clear();
    for (NodeList& nodes : _ofType) nodes.clear();
    for (const ScrewDependencyGraphNode& node : Nodes()) _ofType[SlotOf(node.ScrewType, true)].push_back(&node);
}

int ScrewDependencyGraph::SlotOf(int screwType, bool add) const {
    const bool direct = screwType >= 0 && screwType < kDirectTypes;
    int slot = kNone;
    if (direct && screwType < static_cast<int>(_typeSlot.size())) {
        slot = _typeSlot[screwType];
    } else if (!direct) {
        const auto found = std::ranges::find(_types, screwType);
        if (found != _types.end()) slot = static_cast<int>(found - _types.begin());
    }
    if (slot != kNone || !add) return slot;
    slot = static_cast<int>(_types.size());
    _types.push_back(screwType);
    if (_ofType.size() < _types.size()) _ofType.emplace_back();
    if (direct) {
        if (screwType >= static_cast<int>(_typeSlot.size())) _typeSlot.resize(screwType + 1, kNone);
        _typeSlot[screwType] = slot;
    }
    return slot;
}

const ScrewDependencyGraphNode* ScrewDependencyGraph::GetNonDependencyScrewNode(int screwType) const {
    for (const ScrewDependencyGraphNode& node : Nodes())
        if (node.ScrewType == screwType && node.DirectDependencies.empty()) return &node;
    return nullptr;
}

std::vector<int> ScrewDependencyGraph::GetAllScrewTypes() const {
    SortByType();
    return _types;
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
    const auto found = std::ranges::find(_screwsOfType, screwType, &std::pair<int, int>::first);
    return found == _screwsOfType.end() ? 0 : found->second;
}

std::optional<int> ScrewDependencyGraph::KnownDig(const DigAsked& asked) const {
    const auto found = std::ranges::find(_digs, asked, &std::pair<DigAsked, int>::first);
    return found == _digs.end() ? std::nullopt : std::optional<int>(found->second);
}

void ScrewDependencyGraph::KeepDig(const DigAsked& asked, int price) const { _digs.emplace_back(asked, price); }

std::vector<int> ScrewDependencyGraph::Ids(const NodeSet& nodes) const {
    std::vector<int> ids;
    nodes.ForEach([&](int index) { ids.push_back(_nodes[index].Screw); });
    return ids;
}

}  // namespace nuvora
