/*
 * Makes windows keyed by distance and supplies the hide, restore and destroy rules that ViewStacks
 * uses for them. Design resolution and match value are read when a window is made and not applied
 * again, so their setters refuse once a window is registered. Hiding and restoring switch every
 * canvas and emitter in the view and keep no list of exceptions, unlike WindowManagerV2.
 */
#include "foundation/ui/WindowManager/window_manager_v3.h"

#include <limits>

#include "engine/particles/particle_emitter.h"
#include "platform/log.h"

namespace nuvora {
namespace {

std::string WindowName(int distance) {
    switch (distance) {
        case WindowManagerV3::PopUpWindowDistance:
            return "Window(Pop)";
        case WindowManagerV3::NormalWindowDistance:
            return "Window(Normal)";
        case WindowManagerV3::BackgroundWindowDistance:
            return "Window(Background)";
        default:
            // A distance other than the three named ones shows up as its number in the node's
            // name.
            return fmt::format("Window({})", distance);
    }
}

}  // namespace

ViewStacks& WindowManagerV3::Stacks() {
    // The false flag leaves out ViewDidAppearAfterConfigLayer when a view is uncovered.
    static auto& stacks = *new ViewStacks({HideViewDisplay, RestoreViewDisplay, DestroyView, false});
    return stacks;
}

bool WindowManagerV3::MaySet(std::string_view property) {
    // The map itself is tested, so an entry whose window was destroyed still blocks the change;
    // emptying the map, as ViewStacks::Clear does, allows it again.
    if (Stacks().windows.empty()) return true;
    Log::Error("【WindowManagerV3】You must set '{}' before create window canvas or view", property);
    return false;
}

void WindowManagerV3::SetDesignResolution(Vec2 resolution) {
    if (MaySet("DesignResolution")) _designResolution = resolution;
}

void WindowManagerV3::SetMatchWidthOrHeight(float match) {
    if (MaySet("MatchWidthOrHeight")) _matchWidthOrHeight = match;
}

Ref<Node> WindowManagerV3::CreateWindowCanvas(int distance, int sortingOrder) {
    const bool isPopUp = distance == PopUpWindowDistance;
    // The popup window is an overlay at the highest order an int can hold, so the sortingOrder
    // argument has no effect on it.
    const Ref<Node> window = CreateWindow(WindowName(distance), isPopUp ? CanvasMode::Overlay : CanvasMode::Camera,
                                          isPopUp ? std::numeric_limits<int>::max() : sortingOrder, _designResolution);
    window->SetDepth(static_cast<float>(distance));
    window->Get<Canvas>()->SetSortingLayer(SortingLayer::Default);
    window->Get<CanvasScaler>()->SetMatchMode(ScreenMatchMode::MatchWidthOrHeight);
    window->Get<CanvasScaler>()->SetMatch(_matchWidthOrHeight);
    return window;
}

void WindowManagerV3::PreCreateWindowCanvas(int distance, int sortingOrder) {
    // A window that already has a canvas is left as it is, and the sortingOrder passed here is
    // then ignored.
    if (!GetWindowCanvas(distance)) Stacks().windows[distance] = CreateWindowCanvas(distance, sortingOrder);
}

Ref<Node> WindowManagerV3::CreateOrGetWindowCanvas(int distance) {
    // The reference is to the map entry, so the assignment below registers the window.
    Ref<Node>& window = Stacks().windows[distance];
    if (!window) window = CreateWindowCanvas(distance);
    return window;
}

void WindowManagerV3::HideViewDisplay(const Ref<Canvas>& view) {
    SetAllCanvasEnable(false, view);
    SetAllParticleRenderable(false, view);
}

void WindowManagerV3::RestoreViewDisplay(const Ref<Canvas>& view) {
    SetAllCanvasEnable(true, view);
    SetAllParticleRenderable(true, view);
}

void WindowManagerV3::SetAllParticleRenderable(bool renderable, const Ref<Canvas>& view) {
    for (const auto& emitter : view->GetNode().GetAllInChildren<ParticleEmitter>()) emitter->SetVisible(renderable);
}

void WindowManagerV3::SetAllCanvasEnable(bool enable, const Ref<Canvas>& view) {
    // Earlier states are not remembered, so a canvas that was off before the view was hidden is on
    // after it is restored.
    for (const Ref<Canvas>& canvas : view->GetNode().GetAllInChildren<Canvas>()) canvas->SetEnabled(enable);
}

void WindowManagerV3::ConfigViewLayer(const Ref<Canvas>& current, const Ref<Canvas>& last) {
    const int overlap = GetViewMaxLayerSortingOrder(last) - GetViewMinLayerSortingOrder(current);
    // With the highest part of last at 12 and current at 5, also its lowest, the overlap is 7 and
    // the value passed is 7 + 5 + 1 = 13, one above last.
    if (overlap >= 0) ModifyViewLayerSortingOrder(current, overlap + current->SortingOrder() + 1);
}

}  // namespace nuvora
