/// What the two window managers have in common.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_scaler.h"
#include "foundation/ui/WindowManager/view_stacks.h"

namespace nuvora {

class Template;

class WindowTools {
public:
    /// From the built-in resources, not from the content bundles. Null when absent.
    static Asset<Template> GetTemplate(std::string_view name);
    static Ref<WindowViewController> GetWindowViewController(const Ref<Node>& view);
    static bool IsAlienScreenIphone() { return false; }

protected:
    struct OrderRange {
        int min = 0;
        int max = 0;
    };

    /// A top-level node with a canvas, a scaler, a raycaster and a canvas group.
    static Ref<Node> CreateWindow(std::string name, CanvasMode mode, int sortingOrder, Vec2 designResolution);

    /// These two take in the view's canvases, and its particle emitters on `effectLayer`.
    static OrderRange SortingOrders(const Canvas& view, SortingLayer effectLayer);
    static void Lift(Canvas& view, SortingLayer effectLayer, int increase);
};

/// Closing and finding the views of `Manager::Stacks()`.
template <class Manager, int kDefaultLayer>
class WindowManagerBase : public WindowTools {
public:
    /// Empty while the layer has no window.
    static Ref<Canvas> GetWindowCanvas(int layer = kDefaultLayer) { return Manager::Stacks().WindowCanvas(layer); }

    /// Closes the top view.
    static void CloseView(int layer = kDefaultLayer) { Manager::Stacks().CloseTop(layer); }
    /// Closes that view wherever it stands in the layer's stack.
    static void CloseView(const Ref<Node>& view, int layer = kDefaultLayer) { Manager::Stacks().Close(layer, view); }
    /// Destroys the top view, and neither tells nor restores any other.
    static void CloseTopView(int layer = kDefaultLayer) { Manager::Stacks().RemoveTop(layer); }
    /// Closes every view above the topmost of that name.
    static void CloseToView(std::string_view name, int layer = kDefaultLayer) {
        Manager::Stacks().CloseAbove(layer, name);
    }
    static void CloseAllViews(int layer = kDefaultLayer) { Manager::Stacks().Discard(layer); }

    static int GetViewCount(int layer) { return static_cast<int>(Manager::Stacks().Of(layer).size()); }
    static WindowViewPtr GetTopView(int layer = kDefaultLayer) { return GetViewByReverseIndex(0, layer); }
    static WindowViewPtr GetViewByReverseIndex(int reverseIndex, int layer = kDefaultLayer) {
        return Manager::Stacks().FromTop(layer, reverseIndex);
    }
    /// Of the topmost view of that name, or -1.
    static int GetViewIndex(std::string_view name, int layer = kDefaultLayer) {
        return Manager::Stacks().TopmostIndex(layer, name);
    }
    /// The lowest view of that name.
    static Ref<Node> GetView(std::string_view viewName, int layer = kDefaultLayer) {
        return Manager::Stacks().BottommostView(layer, viewName);
    }
};

}  // namespace nuvora
