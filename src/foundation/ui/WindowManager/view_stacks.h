/// The windows of a window manager and the views stacked on each, with the rules of closing them. A record whose view
/// was destroyed from outside, as by a scene load, is dropped without notice.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/ui/WindowManager/window_view_info.h"

namespace nuvora {

class WindowViewController;

class ViewStacks final {
public:
    /// Bottom first.
    using Stack = std::vector<WindowViewPtr>;

    /// Where the two window managers differ.
    struct Rules {
        void (*hide)(const Ref<Canvas>&);
        void (*restore)(const Ref<Canvas>&);
        void (*destroy)(const Ref<Node>&);
        bool tellsAfterConfigLayer;
    };

    explicit ViewStacks(Rules rules) : _rules(rules) {}

    /// Entries may be empty.
    std::map<int, Ref<Node>> windows;

    Ref<Canvas> WindowCanvas(int layer) const;
    /// A copy, since notifications may open and close views.
    Stack Of(int layer) const;
    /// Those of every layer.
    Stack All() const;
    bool HasStack(int layer) const { return _stacks.contains(layer); }
    void Push(int layer, WindowViewPtr record);
    /// Forgets windows and views without destroying them.
    void Clear();

    WindowViewPtr FromTop(int layer, int reverseIndex) const;
    int TopmostIndex(int layer, std::string_view name) const;
    Ref<Node> BottommostView(int layer, std::string_view name) const;

    void CloseTop(int layer);
    void Close(int layer, const Ref<Node>& view);
    void RemoveTop(int layer);
    void CloseAbove(int layer, std::string_view name);
    void CloseAll(int layer);
    /// Closes every view and drops the stack itself.
    void Discard(int layer);

    void SetShown(const WindowViewInfo& record, bool shown) const;
    static WindowViewController& ControllerOf(const WindowViewInfo& record);

private:
    void Unstack(int layer, const WindowViewPtr& record);
    void RestoreUnhidden(int layer) const;
    void BringBack(const WindowViewInfo& record) const;
    void TellUncovered(const WindowViewInfo& top, const WindowViewPtr& closed) const;

    Rules _rules;
    std::map<int, Stack> _stacks;
};

}  // namespace nuvora
