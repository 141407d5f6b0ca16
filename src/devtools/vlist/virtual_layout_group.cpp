/*
 * Keeps one record for each row and lays out these records, so that a row has a place and a size
 * even without a view. InitChildren and ChangeChildrenCount set the number of records and rebuild
 * the layout, which measures through MeasureItem and writes its results through PlaceItem.
 * BindChild and UnBindChild only attach and detach views and start no rebuild.
 */
#include "devtools/vlist/virtual_layout_group.h"

#include "devtools/vlist/layout_element_util.h"
#include "engine/scene/register.h"
#include "platform/log.h"

namespace nuvora::VirtualList {
namespace {

/// Takes over the value that a view asks for, if it asks for one.
bool Adopt(float& stored, float asked) {
    // A negative answer means that nothing was asked for, and the stored value stays; 0 is an
    // answer and replaces it.
    if (asked >= 0) stored = asked;
    return asked >= 0;
}

}  // namespace

NV_REGISTER(VirtualLayoutGroup)

void VirtualLayoutGroup::SetCallback(UnbindCallback onUnbind, Action layoutEnd) {
    onChildUnbind = std::move(onUnbind);
    onLayoutEnd = std::move(layoutEnd);
}

void VirtualLayoutGroup::InitChildren(int count, float preferredWidth, float preferredHeight) {
    VirtualChild record;
    record.minWidth = record.preferredWidth = preferredWidth;
    record.minHeight = record.preferredHeight = preferredHeight;
    // Replaces the old records, bindings included, without calling onChildUnbind, unlike
    // ChangeChildrenCount. A negative count gives an empty list.
    m_Children.assign(std::max(0, count), record);
    Layout::Rebuild(GetNode());
}

void VirtualLayoutGroup::ChangeChildrenCount(int newCount, float preferredWidth, float preferredHeight) {
    newCount = std::max(0, newCount);
    if (newCount == ChildCount()) return;
    // Runs before the resize, while the records still exist: going from 10 rows to 7 reports 7, 8
    // and 9. The callback gets its own reference to the view, because it may clear the one in the
    // record through UnBindChild.
    for (int i = newCount; i < ChildCount() && onChildUnbind; ++i) onChildUnbind(i, Ref(m_Children[i].rectTransform));
    VirtualChild record;
    record.preferredWidth = preferredWidth;
    record.preferredHeight = preferredHeight;
    m_Children.resize(newCount, record);
    Layout::Rebuild(GetNode());
}

void VirtualLayoutGroup::BindChild(int idx, const Ref<Node>& view) {
    if (!HasChild(idx)) return Log::Error("bindchild out of bound idx:{},len:{}", idx, ChildCount());
    // A copy, so that the former view and the place outlast whatever the callback does to the
    // record.
    const VirtualChild before = m_Children[idx];
    if (before.rectTransform && before.rectTransform != view && onChildUnbind) onChildUnbind(idx, before.rectTransform);
    m_Children[idx].rectTransform = view;
    PlaceItem(idx, 0, before.x, before.width);
    PlaceItem(idx, 1, before.y, before.height);
}

// Drops the binding without a callback; the record keeps its place and size.
void VirtualLayoutGroup::UnBindChild(int index) {
    if (HasChild(index)) m_Children[index].rectTransform = nullptr;
}

Rect VirtualLayoutGroup::GetChildRect(int idx) const {
    if (HasChild(idx)) return m_Children[idx].GetRect();
    Log::Error("GetChildRect out of bound idx:{},len:{}", idx, ChildCount());
    return {};
}

Vec2 VirtualLayoutGroup::GetChildCenter(int idx) const {
    // The corner {0, 1} is the group's top left one, from which the records' rectangles are
    // measured.
    if (HasChild(idx)) return GetNode().ToWorld(GetNode().LocalRect().At({0, 1}) + m_Children[idx].GetRect().Center());
    Log::Error("GetChildCenter out of bound idx:{},len:{}", idx, ChildCount());
    return Vec2(0);
}

LayoutSizes VirtualLayoutGroup::MeasureItem(int index, int axis) {
    VirtualChild& child = m_Children[index];
    float& min = axis == 0 ? child.minWidth : child.minHeight;
    float& preferred = axis == 0 ? child.preferredWidth : child.preferredHeight;
    float& flexible = axis == 0 ? child.flexibleWidth : child.flexibleHeight;
    Adopt(min, LayoutElementUtil::GetMinSize(child.rectTransform, axis));
    Adopt(flexible, LayoutElementUtil::GetFlexibleSize(child.rectTransform, axis));
    const bool asked = Adopt(preferred, LayoutElementUtil::GetPreferredSize(child.rectTransform, axis));
    // A preferred size asked for just now is taken as it is, while a stored one is raised to the
    // minimum: 80 with a minimum of 100 gives 100.
    return {min, asked ? preferred : std::max(min, preferred), flexible};
}

void VirtualLayoutGroup::PlaceItem(int index, int axis, float offset, float size) {
    VirtualChild& child = m_Children[index];
    (axis == 0 ? child.x : child.y) = offset;
    (axis == 0 ? child.width : child.height) = size;
    if (child.rectTransform) PlaceNode(*child.rectTransform, axis, offset, size);
}

void VirtualLayoutGroup::SetLayout(int axis) {
    SetChildrenAlongAxis(axis);
    if (axis == 1 && onLayoutEnd) onLayoutEnd();
}

void VirtualLayoutGroup::ListInputs(std::vector<float>& inputs) const {
    inputs.insert(inputs.end(), {Room(0), Room(1)});
    // Goes by the child nodes, not the records: 1000 records with 8 nodes add 16 numbers here.
    for (const auto& view : GetNode().RawChildren()) {
        for (const int axis : {0, 1}) inputs.push_back(LayoutElementUtil::GetPreferredSize(view.get(), axis));
    }
}

}  // namespace nuvora::VirtualList
