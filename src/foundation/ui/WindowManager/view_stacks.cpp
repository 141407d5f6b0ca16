/*
 * Keeps a stack of view records per layer and closes views in a fixed order: the controller is
 * told, the record leaves the stack, what lies under it is shown, and then the node is destroyed.
 * Reads go through Of, which returns a filtered copy, so loops walk a snapshot while the stored
 * stack changes. Hiding, restoring and destroying are function pointers in _rules, supplied by
 * each window manager; they may read the stacks back, so unstacking must come before destroying.
 */
#include "foundation/ui/WindowManager/view_stacks.h"

#include <algorithm>

#include "engine/input/raycaster.h"
#include "engine/render/canvas.h"
#include "foundation/ui/WindowManager/window_view_controller.h"

namespace nuvora {

Ref<Canvas> ViewStacks::WindowCanvas(int layer) const {
    const auto window = windows.find(layer);
    return window != windows.end() && window->second ? window->second->Get<Canvas>() : nullptr;
}

ViewStacks::Stack ViewStacks::Of(int layer) const {
    Stack stack = HasStack(layer) ? _stacks.at(layer) : Stack();
    // A record can outlive its node. Dropping it here lets callers dereference View without a
    // check.
    std::erase_if(stack, [](const WindowViewPtr& record) { return !record->View; });
    return stack;
}

ViewStacks::Stack ViewStacks::All() const {
    Stack all;
    for (const auto& [layer, stack] : _stacks) std::ranges::copy(Of(layer), std::back_inserter(all));
    return all;
}

void ViewStacks::Push(int layer, WindowViewPtr record) {
    // Storing the filtered copy removes the records of destroyed views, which reads merely skip.
    _stacks[layer] = Of(layer);
    _stacks[layer].push_back(std::move(record));
}

void ViewStacks::Unstack(int layer, const WindowViewPtr& record) { std::erase(_stacks[layer], record); }

void ViewStacks::Clear() {
    windows.clear();
    _stacks.clear();
}

WindowViewPtr ViewStacks::FromTop(int layer, int reverseIndex) const {
    const Stack stack = Of(layer);
    return reverseIndex >= 0 && reverseIndex < std::ssize(stack) ? stack.rbegin()[reverseIndex] : nullptr;
}

int ViewStacks::TopmostIndex(int layer, std::string_view name) const {
    const Stack stack = Of(layer);
    int index = static_cast<int>(stack.size()) - 1;
    while (index >= 0 && stack[index]->Name != name) --index;
    return index;
}

Ref<Node> ViewStacks::BottommostView(int layer, std::string_view name) const {
    for (const WindowViewPtr& record : Of(layer)) {
        if (record->Name == name) return record->View;
    }
    return nullptr;
}

void ViewStacks::CloseTop(int layer) {
    const WindowViewPtr closed = FromTop(layer, 0);
    if (!closed) return;
    ControllerOf(*closed).ViewWillClose();
    // Removal goes by record, not position, so a view pushed by ViewWillClose is not taken off
    // instead.
    Unstack(layer, closed);
    const WindowViewPtr top = FromTop(layer, 0);
    if (top) BringBack(*top);
    // A view below implies a top, so top is not null here. With A, B, C and B hiding what is under
    // it, closing C shows B and keeps A hidden.
    if (const WindowViewPtr below = FromTop(layer, 1)) SetShown(*below, !top->HidePreviousView);
    RestoreUnhidden(layer);
    _rules.destroy(closed->View);
    if (top) TellUncovered(*top, closed);
}

void ViewStacks::Close(int layer, const Ref<Node>& view) {
    const Stack stack = Of(layer);
    const auto item =
        std::ranges::find_if(stack, [&](const WindowViewPtr& record) { return record->View == view.Get(); });
    if (item == stack.end()) return;
    if (*item == stack.back()) return CloseTop(layer);

    ControllerOf(**item).ViewWillClose();
    Unstack(layer, *item);
    // The iterator points into the local copy, so it survives Unstack, and item[1] exists because
    // the top view was handled above. The view above now lies directly on the one below, so its
    // HidePreviousView decides whether that one is shown.
    const bool aboveHides = item[1]->HidePreviousView;
    if (item != stack.begin() && item[0]->HidePreviousView != aboveHides) SetShown(*item[-1], !aboveHides);
    RestoreUnhidden(layer);
    _rules.destroy(view);
}

// A view hides two below it but gives back only one, so the other could be left unseen, and open, for good.
void ViewStacks::RestoreUnhidden(int layer) const {
    const Stack stack = Of(layer);
    for (auto record = stack.rbegin(); record != stack.rend(); ++record) {
        const Ref<Canvas> canvas = (*record)->View->Get<Canvas>();
        if (canvas && !canvas->Enabled()) SetShown(**record, true);
        // The stop follows the showing, so the view that hides others is itself restored.
        if ((*record)->HidePreviousView) return;
    }
}

void ViewStacks::RemoveTop(int layer) {
    const WindowViewPtr top = FromTop(layer, 0);
    if (!top) return;
    Unstack(layer, top);
    _rules.destroy(top->View);
}

void ViewStacks::CloseAbove(int layer, std::string_view name) {
    const Stack stack = Of(layer);
    const int index = TopmostIndex(layer, name);
    if (index < 0 || stack[index] == stack.back()) return;
    for (auto above = stack.rbegin(); *above != stack[index]; ++above) {
        ControllerOf(**above).ViewWillClose();
        RemoveTop(layer);
    }
    BringBack(*stack[index]);
    TellUncovered(*stack[index], stack[index + 1]);
}

void ViewStacks::CloseAll(int layer) {
    while (FromTop(layer, 0)) CloseTop(layer);
}

void ViewStacks::Discard(int layer) {
    // The entry goes last, because a destroy rule may ask HasStack during closing, as
    // WindowManagerV2::DestroyView does.
    CloseAll(layer);
    _stacks.erase(layer);
}

void ViewStacks::SetShown(const WindowViewInfo& record, bool shown) const {
    (shown ? _rules.restore : _rules.hide)(record.View->GetOrAdd<Canvas>());
}

WindowViewController& ViewStacks::ControllerOf(const WindowViewInfo& record) {
    return *record.View->GetOrAdd<WindowViewController>();
}

void ViewStacks::BringBack(const WindowViewInfo& record) const {
    SetShown(record, true);
    record.View->GetOrAdd<Raycaster>()->SetEnabled(true);
}

void ViewStacks::TellUncovered(const WindowViewInfo& top, const WindowViewPtr& closed) const {
    ControllerOf(top).ViewIsUncovered(closed);
    // Matches WindowManagerV2::Introduce, where the covered view is told it disappeared only if
    // the covering one is opaque.
    if (!ControllerOf(*closed).IsOpaque()) return;
    ControllerOf(top).ViewDidAppear(closed);
    if (_rules.tellsAfterConfigLayer) ControllerOf(top).ViewDidAppearAfterConfigLayer(closed);
}

}  // namespace nuvora
