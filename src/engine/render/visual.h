/// The base of every component that has a say in what is drawn.
#pragma once

#include <optional>

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace nuvora {

class Clipper;
class Drawable;

/// What a node's components decide for the node and everything below it.
struct DrawScope {
    enum class Unit { None, Canvas, Group, RootGroup };

    bool hidden = false;
    float alpha = 1;
    bool takesTaps = true;
    /// The subtree is sorted as one piece, by `key`.
    Unit unit = Unit::None;
    SortKey key;
    const Clipper* clipper = nullptr;
    /// A canvas lies above the node, or, once its components have spoken, on it.
    bool underCanvas = false;
};

class Visual : public Component {
public:
    /// Called on components that are switched off too, since a canvas then hides its nodes.
    virtual void Affect(DrawScope& /*scope*/) const {}
    virtual const Drawable* AsDrawable() const { return nullptr; }

    NV_COMPONENT(Visual, Component)
};

/// A visual with a place of its own in the order.
class SortedVisual : public Visual {
public:
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Inside a canvas things draw in the order of the tree, unless this makes their layer and order count.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on) { _overrideSorting = on; }

    SortKey Key() const;

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    bool _overrideSorting = false;

    NV_COMPONENT(SortedVisual, Visual, _sortingLayer, _sortingOrder, _overrideSorting)
};

}  // namespace nuvora
