/// A place in the scene tree, with the components that live there. Board and UI use the same nodes: each is a
/// rectangle anchored in its parent's, and one that never gets a size is simply a transform.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

/// What stays the same when a node changes its parent.
enum class Keep { Local, World };

class Node final : public Object {
public:
    /// The last child of `parent`, or a top-level node of the scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// As in "Window(Pop)/TipView/Close".
    std::string Path() const;
    /// The physics layer, 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool Active() const { return _active; }
    bool ActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    // The tree.

    /// Empty for a top-level node.
    Ref<Node> Parent() const { return RawParent(); }
    /// For engine loops; never stored.
    Node* RawParent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Makes it the last child. Refused when that would close a ring.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Empty when out of range.
    Ref<Node> Child(int index) const;
    /// A snapshot, so the loop may change the tree.
    std::vector<Ref<Node>> Children() const;
    /// For engine loops that call no game code.
    std::span<const std::unique_ptr<Node>> RawChildren() const { return _children; }
    int SiblingIndex() const;
    /// Later siblings draw on top. The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    /// Each step of "Panel/Title" goes to the nearest descendant of that name, however deep.
    Ref<Node> Find(std::string_view path) const;
    /// Searches the descendants level by level.
    Ref<Node> Nearest(const std::function<bool(Node&)>& matches) const;
    /// Itself and all descendants, parents first; a snapshot.
    std::vector<Ref<Node>> Subtree(bool includeInactive = true) const;

    // Components.

    /// It wakes inside this call if the node is active.
    template <class T>
    Ref<T> Add() {
        T* component = new T;
        Ref<T> ref = component;
        Attach(std::unique_ptr<Component>(component));
        return ref;
    }
    void Attach(std::unique_ptr<Component> component);
    /// The first of that class or one derived from it.
    template <class T>
    Ref<T> Get() const {
        return FindRaw<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() {
        T* found = FindRaw<T>();
        return found ? Ref<T>(found) : Add<T>();
    }
    /// These three include the node itself.
    template <class T>
    Ref<T> GetInParents() const {
        T* found = FindRaw<T>();
        return found || !_parent ? Ref<T>(found) : _parent->GetInParents<T>();
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = true) const {
        return static_cast<T*>(FirstBelow(Cast<T>, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = true) const {
        std::vector<Ref<T>> all;
        for (Component* component : AllBelow(Cast<T>, includeInactive)) all.push_back(static_cast<T*>(component));
        return all;
    }
    /// Also finds by an interface that is no component. The result is for use on the spot.
    template <class T>
    T* FindRaw() const {
        return static_cast<T*>(FirstHere(Cast<T>));
    }
    /// For engine loops that call no game code.
    std::span<const std::unique_ptr<Component>> RawComponents() const { return _components; }

    // Placement in the parent.

    /// From the anchor to the pivot; under a parent without size, the plain local position.
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { Change(_position, position); }
    /// From the parent's pivot to this one's, whatever the anchors.
    Vec2 LocalPosition() const { return _position + AnchorPoint(); }
    void SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint()); }
    /// Depths add up along the tree; smaller is nearer.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { Change(_depth, depth); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { Change(_rotation, degrees); }
    /// Degrees about the x and y axes, seen flat: half a turn mirrors the node.
    Vec2 Tilt() const { return _tilt; }
    void SetTilt(Vec2 degrees) { Change(_tilt, degrees); }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { Change(_scale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }

    // The rectangle. Anchors and pivot are fractions, (0, 0) being the bottom left; all start in the middle.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
    /// What the size exceeds the span of the anchors by; the size itself while they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }
    Vec2 Size() const { return Placed().size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
    Vec2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;

    // In the world.

    const Affine& WorldTransform() const { return Placed().world; }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    float WorldDepth() const { return Placed().depth; }
    /// These two split the transform so that a mirroring ancestor shows in the scale's sign, not as a half turn.
    float WorldRotation() const { return Placed().rotation; }
    void SetWorldRotation(float degrees);
    Vec2 WorldScale() const { return Placed().scale; }
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Point(world); }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

private:
    friend class Scene;
    friend class Template;

    struct Placement {
        Affine world;
        Vec2 size{0};
        float depth = 0;
        // Kept with the rest, as asking the chain of parents for them at each call cost a walk up to the root for
        // every level on the way.
        float rotation = 0;
        Vec2 scale{1};
    };

    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    explicit Node(std::string name);

    void* FirstHere(Caster cast) const;
    Component* FirstBelow(Caster cast, bool includeInactive) const;
    std::vector<Component*> AllBelow(Caster cast, bool includeInactive) const;
    void Collect(std::vector<Node*>& nodes, bool includeInactive) const;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void Notify(void (Component::*hook)());
    void NotifyChildrenChanged() { Notify(&Component::OnChildrenChanged); }
    /// Brings the subtree's components in line with the `active` switches above and in it.
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst);

    void Invalidate();
    const Placement& Placed() const {
        if (_stale) Place();
        return _placement;
    }
    void Place() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    /// -1 below an odd number of mirrorings, where turning goes the other way round.
    float Handedness() const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec2 _position{0};
    Vec2 _scale{1};
    Vec2 _tilt{0};
    float _rotation = 0;
    float _depth = 0;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    int _layer = 0;

    mutable Placement _placement;
    mutable bool _stale = true;
    bool _active = true;
    bool _activeInTree = false;
    bool _isSceneRoot = false;
    bool _persistent = false;
    bool _dying = false;
};

/// At the end of the frame. An empty ref is fine. Destroying a component leaves its node.
void Destroy(const Ref<Node>& node);
void DestroyComponent(const Ref<Component>& component);
/// At once. The memory stays until the end of the frame, so a running method of the victim may finish.
void DestroyNow(const Ref<Node>& node);
void DestroyComponentNow(const Ref<Component>& component);

inline void Destroy(Node& node) { Destroy(Ref<Node>(&node)); }
/// Destroys the node that a component lives on.
void DestroyNodeOf(const Ref<Component>& component);
void DestroyChildren(const Node& parent);

}  // namespace nuvora
