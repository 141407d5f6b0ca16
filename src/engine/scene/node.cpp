/*
 * Keeps a tree in which each node owns its children and components, and works out where nodes lie
 * and whether they are active. Moving or switching a node changes the links or flags first, then
 * refreshes activity, and only then notifies components, so that hooks see the tree in its new
 * shape. Placements are derived from the parent's, and a stale flag passed down the tree marks
 * those to be worked out again.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <climits>

#include "engine/guarded.h"
#include "engine/scene/scene.h"

namespace nuvora {

Node::Node(std::string name) : _name(std::move(name)) {}
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& node = (parent ? *parent : Scene::Root()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    Ref<Node> ref = &node;
    node.RefreshActivity();
    node._parent->NotifyChildrenChanged();
    return ref;
}

std::string Node::Path() const { return RawParent() ? _parent->Path() + "/" + _name : _name; }

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    RefreshActivity();
    if (_parent) _parent->NotifyChildrenChanged();
}

void Node::RefreshActivity() {
    // Both lists are filled before a hook runs, because hooks may change the tree being walked.
    // Waking goes from the leaves up, so children are awake when a parent's OnWake runs; enabling
    // and disabling then go from the top down.
    std::vector<Component*> parentsFirst, childrenFirst;
    MarkActivity(parentsFirst, childrenFirst);
    for (Component* component : childrenFirst) component->Wake();
    for (Component* component : parentsFirst) component->Refresh();
}

void Node::MarkActivity(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst) {
    const bool active = _active && _parent && _parent->_activeInTree;
    // Descendants depend on this node only through `_activeInTree`, so when it stays the same the
    // whole branch can be skipped.
    if (active == _activeInTree) return;
    _activeInTree = active;
    for (const auto& component : _components) parentsFirst.push_back(component.get());
    for (const auto& child : _children) child->MarkActivity(parentsFirst, childrenFirst);
    for (const auto& component : _components) childrenFirst.push_back(component.get());
}

void Node::Notify(void (Component::*hook)()) {
    // Goes by index and reads the size anew each time, since a hook may attach a component and
    // make the vector reallocate.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_running) Guarded([&] { (_components[i].get()->*hook)(); });
    }
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    child->Invalidate();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // The caller now owns the node, and dropping the pointer would destroy it with its subtree.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    Node& target = parent ? *parent : Scene::Root();
    // A node can't go under itself or its own descendant, which would close a loop in the tree.
    if (_dying || !_parent || target.IsInside(*this)) return;
    // Taken before the move, while the old parent still determines them.
    const Placement before = Placed();
    const float rotation = WorldRotation();
    const Vec2 scale = WorldScale();
    Node& oldParent = *_parent;
    // The node becomes the last child, even when the target is already its parent.
    target.Adopt(Detach());
    if (keep == Keep::World) {
        const Vec2 inherited = target.WorldScale();
        // A parent squashed to zero has no inverse, so the node then keeps its own scale.
        // Otherwise a world scale of 6 under a parent at 2 becomes 3.
        if (inherited.x != 0 && inherited.y != 0) SetScale(scale / inherited);
        SetSize(before.size);
        SetWorldRotation(rotation);
        SetWorldPosition(before.world.origin);
        // Depths add up down the tree: a node at 5 moved under a parent at 3 gets 2.
        SetDepth(before.depth - target.WorldDepth());
    }
    RefreshActivity();
    Notify(&Component::OnParentChanged);
    oldParent.NotifyChildrenChanged();
    target.NotifyChildrenChanged();
}

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr; }

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    Node& parent = *_parent;
    std::unique_ptr<Node> self = Detach();
    // Detach cleared the parent, so it is put back by hand. The index is clamped after the
    // removal: with three siblings two remain, and INT_MAX becomes 2, the end.
    _parent = &parent;
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    parent.NotifyChildrenChanged();
}

void Node::MoveToFront() { SetSiblingIndex(INT_MAX); }

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Each part of a path may lie at any depth below the one before. Only the nearest match for a
    // part is followed: if the nearest "a" has no "b" below it, "a/b" gives null even where
    // another "a" has one.
    const Ref<Node> first = Nearest([name = path.substr(0, slash)](Node& node) { return node._name == name; });
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

Ref<Node> Node::Nearest(const std::function<bool(Node&)>& matches) const {
    // Breadth first, so that shallower nodes win, then earlier siblings. The starting node is
    // never tested itself.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (matches(*child)) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::Collect(std::vector<Node*>& nodes, bool includeInactive) const {
    // Below an inactive node nothing is active, so the whole branch is left out.
    if (!includeInactive && !_activeInTree) return;
    nodes.push_back(const_cast<Node*>(this));
    for (const auto& child : _children) child->Collect(nodes, includeInactive);
}

std::vector<Ref<Node>> Node::Subtree(bool includeInactive) const {
    std::vector<Node*> nodes;
    Collect(nodes, includeInactive);
    return {nodes.begin(), nodes.end()};
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before Wake, which reads the node and may run hooks that ask for either. `added` refers
    // to the component, not to its slot, so it holds even if OnWake attaches more.
    added._node = this;
    added._type = &added.Type();
    added.Wake();
    added.Refresh();
}

void* Node::FirstHere(Caster cast) const {
    for (const auto& component : _components) {
        if (void* found = cast(component.get())) return found;
    }
    return nullptr;
}

Component* Node::FirstBelow(Caster cast, bool includeInactive) const {
    const std::vector<Component*> all = AllBelow(cast, includeInactive);
    return all.empty() ? nullptr : all.front();
}

std::vector<Component*> Node::AllBelow(Caster cast, bool includeInactive) const {
    std::vector<Node*> nodes;
    Collect(nodes, includeInactive);
    std::vector<Component*> all;
    for (const Node* node : nodes) {
        for (const auto& component : node->_components) {
            if (cast(component.get())) all.push_back(component.get());
        }
    }
    return all;
}

// A stale node's descendants are all stale, which is what lets this stop early.
void Node::Invalidate() {
    if (_stale) return;
    _stale = true;
    for (const auto& child : _children) child->Invalidate();
}

void Node::Place() const {
    // A tilt about one axis shortens the other: 60 degrees in `_tilt.y` halves the width. This
    // goes into the matrix but not into `_placement.scale`.
    const Vec2 squash = _tilt == Vec2(0) ? Vec2(1) : glm::cos(glm::radians(Vec2(_tilt.y, _tilt.x)));
    const Affine local = Affine::Of(LocalPosition(), _rotation, _scale * squash);
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a size delta of -20 gives 180.
    // Where the anchors coincide the span is zero and the delta is the size.
    _placement.size = _sizeDelta + AnchorSpan();
    if (_parent) {
        const Placement& above = _parent->Placed();
        _placement.world = above.world * local;
        _placement.depth = _depth + above.depth;
        _placement.rotation = above.rotation + _rotation * Handedness();
        _placement.scale = above.scale * _scale;
    } else {
        _placement.world = local;
        _placement.depth = _depth;
        _placement.rotation = _rotation;
        _placement.scale = _scale;
    }
    _stale = false;
}

Vec2 Node::AnchorSpan() const { return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0); }

Vec2 Node::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    // Measured from the parent's pivot. With a parent 200 wide and pivoted at 0.5, anchors 0 and 1
    // and an own pivot of 0.25, x is 200 * (0.25 - 0.5) = -50.
    return _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(_anchorMin, min);
    Change(_anchorMax, max);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The size delta goes first because the position is worked out from it: offsets 10 and 110
    // with a pivot of 0.5 give a delta of 100 and a position of 60.
    SetSizeDelta(max - min);
    SetPosition(min + _sizeDelta * _pivot);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.f - _pivot)};
}

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

float Node::Handedness() const {
    const Vec2 inherited = _parent ? _parent->WorldScale() : Vec2(1);
    // Mirroring on one axis reverses the sense of rotation; on both it amounts to a half turn and
    // doesn't.
    return (inherited.x < 0) == (inherited.y < 0) ? 1 : -1;
}

void Node::SetWorldRotation(float degrees) {
    // Undoes the sum in Place. To reach 50 under a parent at 30 mirrored on one axis, the node
    // gets -20, and Place computes 30 + -20 * -1 = 50.
    SetRotation(_parent ? (degrees - _parent->WorldRotation()) * Handedness() : degrees);
}

void Destroy(const Ref<Node>& node) { Scene::Condemn(node); }

void DestroyComponent(const Ref<Component>& component) { Scene::Condemn(component); }

void DestroyNow(const Ref<Node>& node) {
    if (node) Scene::Bury(*node);
}

void DestroyComponentNow(const Ref<Component>& component) {
    if (component) Scene::Bury(*component);
}

void DestroyNodeOf(const Ref<Component>& component) {
    if (component) Destroy(component->GetNode());
}

void DestroyChildren(const Node& parent) {
    for (const auto& child : parent.RawChildren()) Destroy(*child);
}

}  // namespace nuvora
