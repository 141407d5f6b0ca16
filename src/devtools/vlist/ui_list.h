/// A scroll list of any length that has item nodes only for the rows in view. It lives on, or inside, a scroll view's
/// content, next to a `VirtualLayoutGroup`, and tells its owner which row an item has to show.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {
class ScrollView;
class Template;
}  // namespace nuvora

namespace nuvora::VirtualList {

class VirtualLayoutGroup;

class UIList final : public Component {
public:
    /// A row has come into view, in a new or a recycled item.
    Event<int, const Ref<Node>&> OnItemCreated;
    Event<int> OnItemHided;

    /// The size of a row; measured from the template when neither is above 0.
    float PreferredWidth = 0;
    float PreferredHeight = 0;

    const Ref<ScrollView>& ScrollRect() const { return _scrollRect; }
    const Ref<VirtualLayoutGroup>& VirtualLayout() const { return _virtualLayout; }
    void SetTemplate(Asset<Template> item) { _objTemplate = std::move(item); }

    /// Starts over with `len` rows. Without `refresh` they appear late in the frame.
    void InitListView(int len, bool refresh);
    void Refresh(int len);
    /// Empty for a row that is not in view.
    Ref<Node> GetItem(int index) const;
    std::vector<Ref<Node>> GetAllItem() const;
    /// Destroys all items.
    void Clean();

private:
    void OnWake() override { Init(); }
    void OnLateUpdate() override;

    void Init();
    void InitSize();
    Ref<Node> CreateItem();
    void OnContentPosChange();
    void UpdateChildVisible();
    /// The viewport as the layout's records see it.
    Rect ViewportBounds() const;
    void OnItemShow(int index);
    void OnItemHide(int index);

    Asset<Template> _objTemplate;
    Ref<ScrollView> _scrollRect;
    Ref<VirtualLayoutGroup> _virtualLayout;
    std::map<int, Ref<Node>> mVisibleItems;
    Vec2 mPrevPos{0};
    Vec2 mPrevSize{0};
    bool mLayoutChange = false;
    bool _isInit = false;
    std::deque<Ref<Node>> _unusedObj;

    NV_COMPONENT(UIList, Component, _objTemplate, PreferredWidth, PreferredHeight)
};

}  // namespace nuvora::VirtualList
