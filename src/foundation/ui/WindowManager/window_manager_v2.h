/// The four window layers, and the stack of views on each. A layer's number is its window's sorting order; on one
/// window later views draw above earlier ones. The game reaches this through `ViewUtils` and `UIManager`.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "foundation/ui/WindowManager/window_manager_base.h"

namespace nuvora {

struct ShowOptions {
    int orderLayer = 100;
    bool hidePreviousView = true;
    bool isScreenMatchWidth = true;
    bool pauseInGame = false;
    SortingLayer sortingLayer = SortingLayer::UI;
    /// In place of the template's own name.
    std::string name = {};
};

class WindowManagerV2 final : public WindowManagerBase<WindowManagerV2, 100> {
public:
    static constexpr int BackgroundWindowOrder = 0;
    static constexpr int NormalWindowOrder = 100;
    static constexpr int PopUpWindowOrder = 1000;
    static constexpr int TopWindowOrder = 2000;
    static constexpr SortingLayer ViewDefaultSortingLayer = SortingLayer::UI;

    /// These hold for the windows made afterwards.
    static Vec2 GetDesignResolution() { return _designResolution; }
    static void SetDesignResolution(Vec2 resolution) { _designResolution = resolution; }
    static void SetUIScaleMode(ScaleMode mode) { _defaultScaleMode = mode; }

    static Ref<Camera> MainCamera() { return Camera::Main(); }
    static ViewStacks& Stacks();
    static const std::map<int, Ref<Node>>& Windows() { return Stacks().windows; }
    /// Makes the window if the layer has none.
    static Ref<Node> GetWindow(int orderLayer = NormalWindowOrder, bool isScreenMatchWidth = true,
                               SortingLayer sortingLayer = ViewDefaultSortingLayer);
    /// The size of the normal window in canvas units; zero until there has been one.
    static Vec2 GetWindowRectSize();
    static Ref<Node> CreateWindowCanvas(int order, SortingLayer sortingLayer);
    /// A window above all others that outlives scene loads.
    static Ref<Node> CreateOverlayCanvas();
    static Ref<Node> OverlayCanvas() { return _overlayCanvas; }
    /// Forgets the windows and views without destroying them.
    static void Clear() { Stacks().Clear(); }
    /// Switches input on every window but the popups'.
    static void UserInteractionEnabled(bool enabled);

    /// These log and give nothing, with nothing changed, when the template is missing.
    static Ref<Node> ShowView(const Asset<Template>& viewTemplate, const ShowOptions& options = {});
    /// From the built-in resources.
    static Ref<Node> ShowView(std::string_view viewName, ShowOptions options = {});
    /// Also takes input from the other windows until the last popup has closed.
    static Ref<Node> ShowPopUpView(std::string_view viewName);
    /// Makes and discards one instance, so that showing the view later is quick.
    static Routine PreloadView(std::string viewName);

    static void ClearWindow(int layer) { Stacks().CloseAll(layer); }
    static void CloseWindow() { CloseView(NormalWindowOrder); }
    static void DestroyView(const Ref<Node>& view);
    /// Whether any view is shown with `pauseInGame`.
    static bool CheckPauseView();

    /// These take a view's own canvas. What was off when it was first hidden stays off.
    static void HideViewDisplay(const Ref<Canvas>& view);
    static void RestoreViewDisplay(const Ref<Canvas>& view);
    static void SetAllCanvasEnable(bool enable, const Ref<Canvas>& view);
    static void SetAllParticleRenderable(bool renderable, const Ref<Canvas>& view);
    static WindowViewPtr GetViewInfoByRootCanvas(const Ref<Canvas>& rootCanvas);
    /// What is switched off in the view, on inactive nodes too.
    static std::vector<Ref<Canvas>> GetDisabledCanvases(const Ref<Node>& view);
    static std::vector<Ref<ParticleEmitter>> GetDisabledParticleSystems(const Ref<Node>& view);

    /// Lifts `current` until its lowest part sorts above the highest of `last`.
    static void ConfigViewLayer(const Ref<Canvas>& current, const Ref<Canvas>& last);
    static int GetViewMaxLayerSortingOrder(const Ref<Canvas>& view) {
        return SortingOrders(*view, view->GetSortingLayer()).max;
    }
    static int GetViewMinLayerSortingOrder(const Ref<Canvas>& view) {
        return SortingOrders(*view, view->GetSortingLayer()).min;
    }
    static void ModifyViewLayerSortingOrder(const Ref<Canvas>& view, int baseIncreaseCount);

private:
    static void Introduce(const WindowViewPtr& record, int layer);
    static void ConfigViewIgnoredCanvases(const Ref<Canvas>& view);
    static void ConfigViewIgnoredParticleSystems(const Ref<Canvas>& view);

    static inline Vec2 _designResolution = Camera::kDesignSize;
    static inline ScaleMode _defaultScaleMode = ScaleMode::ScaleWithScreenSize;
    static inline Vec2 _windowRectSize{0};
    static inline Ref<Node> _overlayCanvas;
};

}  // namespace nuvora
