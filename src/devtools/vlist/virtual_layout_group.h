/// A layout group whose items are records instead of nodes. It reports the room that all of them need, so that a fitter
/// can size the scroll range, and moves a node along with its record only while the two are bound.
#pragma once

#include <functional>
#include <vector>

#include "devtools/vlist/virtual_child.h"
#include "engine/ui/layout_group.h"

namespace nuvora::VirtualList {

class VirtualLayoutGroup : public LayoutGroup {
public:
    /// With the index of a record that loses its view, and that view.
    using UnbindCallback = std::function<void(int, const Ref<Node>&)>;

    /// `layoutEnd` runs when the records have their places.
    void SetCallback(UnbindCallback onUnbind, Action layoutEnd);

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Starts over with records that are at least this large. Both lay the group out at once.
    void InitChildren(int count, float preferredWidth, float preferredHeight);
    /// Keeps the records that remain. New ones have no minimum size.
    void ChangeChildrenCount(int newCount, float preferredWidth, float preferredHeight);
    void ClearChildren() { m_Children.clear(); }

    void BindChild(int idx, const Ref<Node>& view);
    void UnBindChild(int index);
    Rect GetChildRect(int idx) const;
    /// In the world.
    Vec2 GetChildCenter(int idx) const;

    int ItemCount() const final { return ChildCount(); }
    /// A record remembers what its view asked for, and so keeps its size after the view has been recycled.
    LayoutSizes MeasureItem(int index, int axis) final;
    float ItemSize(int index, int axis) const final { return m_Children[index].SizeDelta()[axis]; }
    void PlaceItem(int index, int axis, float offset, float size) final;

protected:
    VirtualLayoutGroup() : LayoutGroup(ChildAlignment::UpperLeft) {}

    virtual void SetChildrenAlongAxis(int axis) = 0;

private:
    void GatherItems() final {}
    void SetLayout(int axis) final;
    void ListInputs(std::vector<float>& inputs) const final;
    bool HasChild(int index) const { return index >= 0 && index < ChildCount(); }

    std::vector<VirtualChild> m_Children;
    UnbindCallback onChildUnbind;
    Action onLayoutEnd;

    NV_COMPONENT(VirtualLayoutGroup, LayoutGroup)
};

}  // namespace nuvora::VirtualList
