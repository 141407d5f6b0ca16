/*
 * Shows views from templates on layered windows, and hides or restores whole views as others cover
 * them. ShowView instantiates under the layer's window, Introduce notifies and hides the views
 * beneath, and only then is the record pushed. Closing is left to ViewStacks, which calls back
 * into HideViewDisplay, RestoreViewDisplay and DestroyView. The first hide of a view fixes the
 * lists of parts to leave alone, kept in its record, and later switching in either direction skips
 * those parts. Popups block input on the other windows until the popup stack is empty again.
 */
#include "foundation/ui/WindowManager/window_manager_v2.h"

#include "base/strings.h"
#include "engine/input/raycaster.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/ui/WindowManager/window_view_controller.h"
#include "platform/app_info.h"
#include "platform/log.h"

namespace nuvora {
namespace {

std::string WindowName(int order) {
    switch (order) {
        case WindowManagerV2::BackgroundWindowOrder:
            return "Window(Background)";
        case WindowManagerV2::NormalWindowOrder:
            return "Window(Normal)";
        case WindowManagerV2::PopUpWindowOrder:
            return "Window(Pop)";
        default:
            // Orders without a name of their own land here, TopWindowOrder among them, which gives
            // "Window(2000)".
            return fmt::format("Window({})", order);
    }
}

/// One of the two kinds of thing that hiding a view switches off.
template <class Part>
struct Switchable {
    using Parts = std::vector<Ref<Part>>;

    std::string_view singular;
    std::string_view plural;
    // Pointers to members let one implementation serve canvases and emitters, whose switches have
    // different names.
    bool (Part::*isOn)() const;
    void (Part::*setOn)(bool);
    // An empty optional means the list is not fixed yet; an empty list means it is fixed and
    // nothing is spared.
    std::optional<Parts> WindowViewInfo::*ignored;
    Parts (WindowViewController::*ignoredByRequest)() const;

    Parts SwitchedOff(const Node& view) const {
        Parts parts = view.GetAllInChildren<Part>();
        std::erase_if(parts, [this](const Ref<Part>& part) { return (*part.*isOn)(); });
        return parts;
    }

    void FixIgnored(const WindowViewPtr& record) const {
        // The list is made once per record. On a second hide without a restore between, the parts
        // switched off by the first would be taken for ignored ones and would never come back on.
        if (!record || *record.*ignored) return;
        // The controller's own choices come first, then whatever is off at this moment.
        Parts& parts = (*record.*ignored).emplace((ViewStacks::ControllerOf(*record).*ignoredByRequest)());
        std::ranges::copy(SwitchedOff(*record->View), std::back_inserter(parts));
        if (parts.empty() || !AppInfo::IsDebugBuild()) return;
        std::vector<std::string> names;
        for (const Ref<Part>& part : parts) names.push_back(part->GetNode().Name());
        Log::Info("[WindowManager] config ignored {}:{{{}}}", plural, Join(names, ","));
    }

    void SwitchAll(const Node& view, const WindowViewPtr& record, bool on) const {
        // A view without a record, or one whose list is not fixed yet, has nothing spared, so all
        // its parts are switched.
        const Parts spared = record ? (*record.*ignored).value_or(Parts()) : Parts();
        for (const Ref<Part>& part : view.GetAllInChildren<Part>()) {
            if (std::ranges::find(spared, part.Get(), &Ref<Part>::Get) != spared.end()) {
                Log::Info("[WindowManager] did ignore {}:{}", singular, part->GetNode().Name());
            } else {
                (*part.*setOn)(on);
            }
        }
    }
};

const Switchable<Canvas> kCanvases{"canvas",
                                   "canvases",
                                   &Canvas::Enabled,
                                   &Canvas::SetEnabled,
                                   &WindowViewInfo::IgnoredCanvases,
                                   &WindowViewController::IgnoredCanvases};
const Switchable<ParticleEmitter> kParticleSystems{"particle system",
                                                   "particle systems",
                                                   &ParticleEmitter::Visible,
                                                   &ParticleEmitter::SetVisible,
                                                   &WindowViewInfo::IgnoredParticleSystems,
                                                   &WindowViewController::IgnoredParticleSystems};

}  // namespace

ViewStacks& WindowManagerV2::Stacks() {
    // Allocated once and never deleted, so no destructor runs for it at exit. The last flag asks
    // for ViewDidAppearAfterConfigLayer when a view is uncovered.
    static auto& stacks = *new ViewStacks({HideViewDisplay, RestoreViewDisplay, DestroyView, true});
    return stacks;
}

Ref<Node> WindowManagerV2::GetWindow(int orderLayer, bool isScreenMatchWidth, SortingLayer sortingLayer) {
    // The reference is to the map's own entry, created empty if absent, so assigning to it
    // registers the new window.
    Ref<Node>& window = Stacks().windows[orderLayer];
    if (!window) window = CreateWindowCanvas(orderLayer, sortingLayer);
    // Match and order are set on each call, so the latest caller decides them for a window already
    // made; sortingLayer counts only at creation.
    window->Get<CanvasScaler>()->SetMatch(isScreenMatchWidth ? 0 : 1);
    window->Get<Canvas>()->SetSortingOrder(orderLayer);
    return window;
}

Vec2 WindowManagerV2::GetWindowRectSize() {
    // Measured every time, since a desktop window can be resized.
    if (const Ref<Canvas> canvas = GetWindowCanvas(NormalWindowOrder)) _windowRectSize = canvas->GetNode().Size();
    // Without a normal window this is the size last measured.
    return _windowRectSize;
}

Ref<Node> WindowManagerV2::CreateWindowCanvas(int order, SortingLayer sortingLayer) {
    const Ref<Node> window = CreateWindow(WindowName(order), CanvasMode::Camera, order, _designResolution);
    window->Get<Canvas>()->SetSortingLayer(sortingLayer);
    window->Get<CanvasScaler>()->SetScaleMode(_defaultScaleMode);
    return window;
}

Ref<Node> WindowManagerV2::CreateOverlayCanvas() {
    // The overlay is not entered in Windows(), so neither Clear nor UserInteractionEnabled reaches
    // it.
    _overlayCanvas = CreateWindow("Window(overlay)", CanvasMode::Overlay, 0, _designResolution);
    _overlayCanvas->Get<CanvasScaler>()->SetScaleMode(_defaultScaleMode);
    Scene::Persist(*_overlayCanvas);
    return _overlayCanvas;
}

void WindowManagerV2::UserInteractionEnabled(bool enabled) {
    for (const auto& [layer, window] : Windows()) {
        // The popup window is passed over so that a popup can still be used while the rest is
        // blocked. Entries may be empty, hence the first test.
        if (window && layer != PopUpWindowOrder) window->Get<CanvasGroup>()->SetBlocksRaycasts(enabled);
    }
}

Ref<Node> WindowManagerV2::ShowView(const Asset<Template>& viewTemplate, const ShowOptions& options) {
    if (!viewTemplate) {
        Log::Error("[WindowManager] There is no template for the view \"{}\"", options.name);
        return nullptr;
    }
    const Ref<Node> view =
        viewTemplate->Instantiate(GetWindow(options.orderLayer, options.isScreenMatchWidth, options.sortingLayer));
    if (!view) return nullptr;
    // Renaming precedes the record, which copies the node's name; searches such as GetViewIndex
    // compare against that copy.
    if (!options.name.empty()) view->SetName(options.name);
    view->GetOrAdd<Canvas>();
    view->GetOrAdd<Raycaster>();

    const auto record = std::make_shared<WindowViewInfo>(
        WindowViewInfo{view->Name(), view, options.hidePreviousView, options.pauseInGame});
    // Introduce must run before Push: it takes the top of the stack as the previous view, and
    // after Push that would be the new view itself.
    Introduce(record, options.orderLayer);
    Stacks().Push(options.orderLayer, record);
    return view;
}

void WindowManagerV2::Introduce(const WindowViewPtr& record, int layer) {
    WindowViewController& controller = ViewStacks::ControllerOf(*record);
    const WindowViewPtr previous = GetTopView(layer);
    const WindowViewPtr belowPrevious = GetViewByReverseIndex(1, layer);
    if (previous) ViewStacks::ControllerOf(*previous).ViewIsCovered(record);
    // A view under one that is not opaque is told it is covered, but not that it disappeared.
    if (previous && controller.IsOpaque()) ViewStacks::ControllerOf(*previous).ViewDidDisappear(record);
    controller.ViewDidAppear(previous);
    if (previous && record->HidePreviousView) Stacks().SetShown(*previous, false);
    // A view below the previous one implies a previous one, so the dereference holds. With A and B
    // stacked, a new C that hides its predecessor switches off both; if C does not hide but B
    // does, A is switched off and B stays.
    if (belowPrevious && (record->HidePreviousView || previous->HidePreviousView))
        Stacks().SetShown(*belowPrevious, false);
    controller.ViewDidAppearAfterConfigLayer(previous);
}

Ref<Node> WindowManagerV2::ShowView(std::string_view viewName, ShowOptions options) {
    if (viewName.empty()) {
        Log::Error("view name can not be empty");
        return nullptr;
    }
    // Replaces any name the caller put in the options, which are a copy.
    options.name = viewName;
    return ShowView(GetTemplate(viewName), options);
}

Ref<Node> WindowManagerV2::ShowPopUpView(std::string_view viewName) {
    const Ref<Node> view = ShowView(viewName, {.orderLayer = PopUpWindowOrder});
    // Input is blocked only once a popup is there, since closing popups is what gives it back
    // through DestroyView.
    if (view) UserInteractionEnabled(false);
    return view;
}

// The name is taken by value because the coroutine goes on after the caller's own string may be
// gone.
Routine WindowManagerV2::PreloadView(std::string viewName) {
    co_await Wait::Frame();
    const Asset<Template> viewTemplate = GetTemplate(viewName);
    // Outside the scene it loads all that it refers to, and none of its components wakes.
    const std::unique_ptr<Node> instance = viewTemplate ? viewTemplate->Build() : nullptr;
    // The instance is a local of the coroutine, so it lives through this wait and is destroyed
    // when the routine ends.
    co_await Wait::EndOfFrame();
}

void WindowManagerV2::DestroyView(const Ref<Node>& view) {
    Destroy(view);
    // ViewStacks takes the record off before calling this, so the count leaves out the view being
    // destroyed. With two popups, closing one leaves a count of 1 and input stays blocked; closing
    // the other gives 0 and frees it.
    if (Stacks().HasStack(PopUpWindowOrder) && GetViewCount(PopUpWindowOrder) == 0) UserInteractionEnabled(true);
}

// All skips records whose view is gone, so a view destroyed from outside no longer counts as
// pausing.
bool WindowManagerV2::CheckPauseView() { return std::ranges::any_of(Stacks().All(), &WindowViewInfo::PauseInGame); }

WindowViewPtr WindowManagerV2::GetViewInfoByRootCanvas(const Ref<Canvas>& rootCanvas) {
    for (const WindowViewPtr& record : Stacks().All()) {
        if (record->View == &rootCanvas->GetNode()) return record;
    }
    return nullptr;
}

void WindowManagerV2::HideViewDisplay(const Ref<Canvas>& view) {
    // Both lists must be fixed before anything is switched off, or each part of the view would
    // count as already off.
    ConfigViewIgnoredCanvases(view);
    ConfigViewIgnoredParticleSystems(view);
    SetAllCanvasEnable(false, view);
    SetAllParticleRenderable(false, view);
}

void WindowManagerV2::RestoreViewDisplay(const Ref<Canvas>& view) {
    SetAllCanvasEnable(true, view);
    SetAllParticleRenderable(true, view);
}

void WindowManagerV2::ConfigViewIgnoredCanvases(const Ref<Canvas>& view) {
    kCanvases.FixIgnored(GetViewInfoByRootCanvas(view));
}

void WindowManagerV2::ConfigViewIgnoredParticleSystems(const Ref<Canvas>& view) {
    kParticleSystems.FixIgnored(GetViewInfoByRootCanvas(view));
}

std::vector<Ref<Canvas>> WindowManagerV2::GetDisabledCanvases(const Ref<Node>& view) {
    return kCanvases.SwitchedOff(*view);
}

std::vector<Ref<ParticleEmitter>> WindowManagerV2::GetDisabledParticleSystems(const Ref<Node>& view) {
    return kParticleSystems.SwitchedOff(*view);
}

void WindowManagerV2::SetAllCanvasEnable(bool enable, const Ref<Canvas>& view) {
    kCanvases.SwitchAll(view->GetNode(), GetViewInfoByRootCanvas(view), enable);
}

void WindowManagerV2::SetAllParticleRenderable(bool renderable, const Ref<Canvas>& view) {
    kParticleSystems.SwitchAll(view->GetNode(), GetViewInfoByRootCanvas(view), renderable);
}

void WindowManagerV2::ConfigViewLayer(const Ref<Canvas>& current, const Ref<Canvas>& last) {
    // If the highest part of last is at 12 and the lowest of current at 5, the overlap is 7 and
    // the lift 8, which puts the lowest at 13. Equal orders give 0 and still lift by 1; a negative
    // overlap needs nothing.
    const int overlap = GetViewMaxLayerSortingOrder(last) - GetViewMinLayerSortingOrder(current);
    if (overlap >= 0) ModifyViewLayerSortingOrder(current, overlap + 1);
}

void WindowManagerV2::ModifyViewLayerSortingOrder(const Ref<Canvas>& view, int baseIncreaseCount) {
    // Canvases move to the default layer first; Lift then raises them together with the emitters
    // already on that layer.
    for (const Ref<Canvas>& canvas : view->GetNode().GetAllInChildren<Canvas>())
        canvas->SetSortingLayer(ViewDefaultSortingLayer);
    Lift(*view, ViewDefaultSortingLayer, baseIncreaseCount);
}

}  // namespace nuvora
