/// The layout protocol. Sources say how much room a node wants; controllers size their node or place its children.
/// A rebuild makes four passes over a tree of controllers: widths are measured from the leaves up and set from the root
/// down, then heights likewise, so that a height may depend on a width. Axis 0 is x, axis 1 is y.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nuvora {

/// A negative value means "no opinion".
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left over.
    float flexible = -1;
};

class LayoutSource {
public:
    virtual LayoutSizes Sizes(int axis) const = 0;
    /// On one node the higher priority wins; among equals, the larger value.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// Nobody has to report changes: each frame a controller lists what its result depends on, and its tree is rebuilt when
/// that differs from the last time. In between, children may be moved freely.
class LayoutController : public Component {
public:
    /// For a change that `ListInputs` does not show.
    void SetDirty() { _dirty = true; }
    bool IsDirty() const { return _dirty; }
    void OnFieldsChanged() override { SetDirty(); }

protected:
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual void SetLayout(int axis) = 0;
    /// Otherwise it sizes its own node, which happens first.
    virtual bool PlacesChildren() const { return false; }
    virtual void ListInputs(std::vector<float>& inputs) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    friend class Layout;

    std::vector<float> _inputs;
    bool _dirty = true;

    NV_COMPONENT(LayoutController, Component)
};

class Layout final {
public:
    /// Rebuilds whatever has changed. The frame does this before drawing; call it to read final sizes earlier.
    static void Update();
    /// Rebuilds the node and everything below it, changed or not.
    static void Rebuild(const Node& node);
    /// What the node's graphic and running sources want. No value is negative, and preferred is at least min.
    static LayoutSizes Measure(const Node& node, int axis);

private:
    static bool HasChanged(const LayoutController& controller);
    static void RunPasses(const Node& root);
    static void MeasureTree(const Node& node, int axis);
    static void PlaceTree(const Node& node, int axis);
    static void RunControllers(const Node& node, int axis, bool groups);
    static void RememberInputs(const Node& node);
    static const Node& RootOf(const Node& node);
    static bool HasGroup(const Node& node);
};

}  // namespace nuvora
