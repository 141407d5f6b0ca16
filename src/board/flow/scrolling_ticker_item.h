/// One line of the ticker, which crosses the screen from right to left.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class RowLayout;
class SizeFitter;
class Text;
struct ScrollingTickerModel;

class ScrollingTickerItem final : public Component {
public:
    /// Shows the line, laid out to its final width.
    void OnInit(const ScrollingTickerModel& model);
    /// So that the moving row is not laid out again.
    void HideLayout() { SetLayoutEnabled(false); }
    const Ref<Node>& Content() const { return _content; }

    /// Shows the line and takes it across `lane`, its parent, at the height `y`; then calls back and hides it.
    Tween Scroll(const ScrollingTickerModel& model, const Node& lane, float y, Action completeAction = {});

private:
    void SetLayoutEnabled(bool enabled);

    Ref<Text> _txtDesInGame;
    Ref<Text> _txtDesOther;
    Ref<Node> _content;
    Ref<RowLayout> _layoutGroup;
    Ref<SizeFitter> _contentSizeFitter;

    NV_COMPONENT(ScrollingTickerItem, Component, _txtDesInGame, _txtDesOther, _content, _layoutGroup,
                 _contentSizeFitter)
};

}  // namespace nuvora
