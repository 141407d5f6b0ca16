/// A window manager that keeps its windows by distance from the camera. It has no way to show a view: its users push
/// onto `Stacks()` themselves. The game uses `WindowManagerV2`.
#pragma once

#include <string>

#include "foundation/ui/WindowManager/window_manager_base.h"

namespace nuvora {

class WindowManagerV3 final : public WindowManagerBase<WindowManagerV3, 10> {
public:
    static constexpr int PopUpWindowDistance = -1;
    static constexpr int NormalWindowDistance = 10;
    static constexpr int BackgroundWindowDistance = 100;

    struct ViewCreateInfo {
        std::string viewName;
        int windowDistance = NormalWindowDistance;
        bool hidePreviousView = false;
        bool disablePreviousViewRaycaster = false;
    };

    /// Once there is a window, the setters log an error and change nothing.
    static Vec2 DesignResolution() { return _designResolution; }
    static void SetDesignResolution(Vec2 resolution);
    static float MatchWidthOrHeight() { return _matchWidthOrHeight; }
    static void SetMatchWidthOrHeight(float match);

    static ViewStacks& Stacks();
    static Ref<Node> CreateWindowCanvas(int distance = NormalWindowDistance, int sortingOrder = 0);
    /// Makes and registers a window with that order, unless one is registered.
    static void PreCreateWindowCanvas(int distance = NormalWindowDistance, int sortingOrder = 0);
    static Ref<Node> CreateOrGetWindowCanvas(int distance = NormalWindowDistance);

    static void DestroyView(const Ref<Node>& view) { Destroy(view); }
    /// These take a view's own canvas, and spare nothing in it.
    static void HideViewDisplay(const Ref<Canvas>& view);
    static void RestoreViewDisplay(const Ref<Canvas>& view);
    static void SetAllCanvasEnable(bool enable, const Ref<Canvas>& view);
    static void SetAllParticleRenderable(bool renderable, const Ref<Canvas>& view);

    static void ConfigViewLayer(const Ref<Canvas>& current, const Ref<Canvas>& last);
    static int GetViewMaxLayerSortingOrder(const Ref<Canvas>& view) {
        return SortingOrders(*view, SortingLayer::Default).max;
    }
    static int GetViewMinLayerSortingOrder(const Ref<Canvas>& view) {
        return SortingOrders(*view, SortingLayer::Default).min;
    }
    static void ModifyViewLayerSortingOrder(const Ref<Canvas>& view, int baseIncreaseCount) {
        Lift(*view, SortingLayer::Default, baseIncreaseCount);
    }

private:
    static bool MaySet(std::string_view property);

    static inline Vec2 _designResolution{414, 736};
    static inline float _matchWidthOrHeight = 0;
};

}  // namespace nuvora
