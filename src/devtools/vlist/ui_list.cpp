/*
 * Shows a long list with items only for the rows that overlap the scroll view's viewport. The
 * virtual layout holds a rectangle for each index; scrolling or a layout change sets a flag, and
 * the next update compares those rectangles with the viewport. Rows that leave give their items to
 * a pool, and rows that enter take from it before a new item is made. InitListView has to run
 * first, since it finds the layout and the scroll view. Without a virtual layout, the list works
 * on the node's plain children.
 */
#include "devtools/vlist/ui_list.h"

#include <utility>

#include "devtools/vlist/layout_element_util.h"
#include "devtools/vlist/virtual_layout_group.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_view.h"
#include "platform/log.h"

namespace nuvora::VirtualList {
namespace {

// Adds the differences of both axes: 0.06 on each makes 0.12, which counts, while 0.06 on one does
// not.
bool Differs(Vec2 a, Vec2 b) {
    constexpr float kNoticeable = 0.1f;
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) > kNoticeable;
}

}  // namespace

NV_REGISTER(UIList)

void UIList::InitListView(int len, bool refresh) {
    // Has to precede the rest, as it finds the layout and settles the preferred sizes that
    // InitChildren is given.
    Init();
    Clean();
    if (_virtualLayout) _virtualLayout->InitChildren(len, PreferredWidth, PreferredHeight);
    if (len > 0 && refresh) Refresh(len);
}

void UIList::Refresh(int len) {
    if (_virtualLayout) return UpdateChildVisible();
    // Goes backwards because removing a child shifts the indices of those after it.
    for (int i = GetNode().ChildCount() - 1; i >= std::max(0, len); --i) DestroyNow(GetNode().Child(i));
}

Ref<Node> UIList::GetItem(int index) const {
    // A row outside the viewport has no item, so null is a normal answer here.
    if (_virtualLayout) return mVisibleItems.contains(index) ? mVisibleItems.at(index) : nullptr;
    const Ref<Node> child = GetNode().Child(index);
    if (!child) Log::Warning("index out of bound:{},child count:{}", index, GetNode().ChildCount());
    return child;
}

std::vector<Ref<Node>> UIList::GetAllItem() const {
    std::vector<Ref<Node>> items;
    for (const auto& [index, item] : mVisibleItems) items.push_back(item);
    return items;
}

void UIList::Clean() {
    // The pool is emptied too, since its items are still children of this node and are destroyed
    // below. OnItemHided is not raised for rows removed this way.
    mVisibleItems.clear();
    _unusedObj.clear();
    for (int i = GetNode().ChildCount() - 1; i >= 0; --i) DestroyNow(GetNode().Child(i));
}

void UIList::OnLateUpdate() {
    // Asking, besides listening, keeps the rows in step whether the scroll view moves before or after this call.
    if (_scrollRect) OnContentPosChange();
    // The flag is lowered before the work, so a change reported during the update is kept for the
    // next call.
    if (std::exchange(mLayoutChange, false)) UpdateChildVisible();
}

void UIList::Init() {
    if (std::exchange(_isInit, true)) return;
    _scrollRect = GetNode().GetInParents<ScrollView>();
    _virtualLayout = GetNode().Get<VirtualLayoutGroup>();
    if (_virtualLayout) {
        // The layout holds these callbacks, so they are tied to this list's lifetime.
        _virtualLayout->SetCallback(WhileAlive(this, [this](int index, const Ref<Node>&) { OnItemHide(index); }),
                                    WhileAlive(this, [this] { mLayoutChange = true; }));
        if (_scrollRect) _scrollRect->ValueChanged.Add(this, &UIList::OnLateUpdate);
    }
    InitSize();
}

void UIList::InitSize() {
    // One size set in advance is enough to skip measuring; otherwise a sample item is made and
    // destroyed again. If its layout element answers -1 for the width and its size delta is 300
    // wide, the width becomes 300.
    if (PreferredWidth > 0 || PreferredHeight > 0) return;
    const Ref<Node> sample = CreateItem();
    if (!sample) return;
    const auto measure = [&](int axis) {
        const float preferred = LayoutElementUtil::GetPreferredSize(sample, axis);
        return preferred >= 0 ? preferred : sample->SizeDelta()[axis];
    };
    PreferredWidth = measure(0);
    PreferredHeight = measure(1);
    DestroyNow(sample);
}

Ref<Node> UIList::CreateItem() {
    while (!_unusedObj.empty()) {
        const Ref<Node> recycled = _unusedObj.front();
        _unusedObj.pop_front();
        // A pooled item may have been destroyed in the meantime; such entries are dropped until a
        // live one turns up.
        if (recycled) return recycled;
    }
    const Ref<Node> item = _objTemplate ? _objTemplate->Instantiate(&GetNode()) : nullptr;
    if (!item) return nullptr;
    if (const Ref<LayoutElement> element = item->Get<LayoutElement>()) {
        if (PreferredWidth > 0) element->preferredWidth = PreferredWidth;
        if (PreferredHeight > 0) element->preferredHeight = PreferredHeight;
    }
    if (PreferredWidth > 0 || PreferredHeight > 0) item->SetSizeDelta({PreferredWidth, PreferredHeight});
    return item;
}

void UIList::OnContentPosChange() {
    const Node& content = *_scrollRect->Content();
    // The stored values stay as they are on this path, so slow movement adds up: after three steps
    // of 0.04 the difference is 0.12 and the rows are updated.
    if (!Differs(content.Position(), mPrevPos) && !Differs(content.SizeDelta(), mPrevSize)) return;
    mPrevPos = content.Position();
    mPrevSize = content.SizeDelta();
    mLayoutChange = true;
}

void UIList::UpdateChildVisible() {
    if (!_scrollRect || !_virtualLayout) return;
    const Rect viewport = ViewportBounds();
    const auto inView = [&](int index) {
        return index < _virtualLayout->ChildCount() && _virtualLayout->GetChildRect(index).Overlaps(viewport);
    };
    // Hiding comes first, so that the rows that appear can have those items.
    for (const auto& [index, item] : std::map(mVisibleItems)) {
        // The loop walks a copy because OnItemHide erases from mVisibleItems.
        if (!inView(index)) OnItemHide(index);
    }
    for (int index = 0; index < _virtualLayout->ChildCount(); ++index) {
        if (inView(index)) OnItemShow(index);
    }
}

Rect UIList::ViewportBounds() const {
    // Going by the offsets in between, not through the world, keeps touching edges exact.
    const Ref<Node> viewport = _scrollRect->Viewport();
    // Starts from the corner of this node's rectangle that the child rectangles are measured from,
    // then adds each node's transform on the way up to the viewport.
    Affine toViewport = Affine::Of(GetNode().LocalRect().At({0, 1}), 0, Vec2(1));
    for (const Node* node = &GetNode(); node && viewport != node; node = node->RawParent()) {
        toViewport = Affine::Of(node->LocalPosition(), node->Rotation(), node->Scale()) * toViewport;
    }
    // The inverse brings the viewport into the list's own space, where it can be compared with
    // child rectangles directly.
    return toViewport.Inverse().Bounds(viewport->LocalRect());
}

void UIList::OnItemShow(int index) {
    if (mVisibleItems.contains(index)) return;
    const Ref<Node> item = CreateItem();
    if (!item) return Log::Error("can not create item{}", index);
    // Undoes the zero scale that a pooled item got when it was hidden.
    item->SetScale(1);
    _virtualLayout->BindChild(index, item);
    mVisibleItems[index] = item;
    // Raised once the item is bound and recorded, so a handler can already get it through GetItem.
    OnItemCreated.Raise(index, item);
}

void UIList::OnItemHide(int index) {
    if (!mVisibleItems.contains(index)) return;
    // If the item is already gone, there is nothing to unbind or pool, but the row is still
    // reported and forgotten.
    if (const Ref<Node> item = mVisibleItems[index]) {
        _virtualLayout->UnBindChild(index);
        // Left in its place, it would show a stale row when the list scrolls back before it is needed again.
        item->SetScale(0);
        _unusedObj.push_back(item);
    }
    OnItemHided.Raise(index);
    // Erased after the event, so that handlers can still look the item up by its index.
    mVisibleItems.erase(index);
}

}  // namespace nuvora::VirtualList
