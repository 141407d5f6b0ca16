/*
 * Maps the four view layers onto `WindowManagerV2`, which does the showing, finding and closing.
 * Functions that show a view by key load its template and register the view under the key's last
 * part; the lookups by name expect that short form. Nothing is stored here, so the window manager
 * holds all the state.
 */
#include "foundation/ui/view_utils.h"

#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/WindowManager/window_manager_v2.h"
#include "platform/log.h"

namespace nuvora {
namespace {

// `CloseSpecialView` compares these with a window canvas's sorting order, so each must stay
// distinct and equal to the order its windows are given.
constexpr int kBackground = WindowManagerV2::BackgroundWindowOrder;
constexpr int kNormal = WindowManagerV2::NormalWindowOrder;
constexpr int kPopUp = WindowManagerV2::PopUpWindowOrder;
constexpr int kTop = WindowManagerV2::TopWindowOrder;

// A missing template is logged, but the call still goes to the window manager, whose result is
// returned.
Ref<Node> Show(const Asset<Template>& viewTemplate, const ShowOptions& options) {
    if (!viewTemplate) Log::Error("Can't find view");
    return WindowManagerV2::ShowView(viewTemplate, options);
}

Ref<Node> Show(std::string_view viewName, ShowOptions options) {
    // Sets the name that later lookups use: "UI/GameView/GameView" is found as "GameView".
    options.name = ViewUtils::NameOf(viewName);
    return Show(ViewUtils::GetViewAsset(viewName), options);
}

}  // namespace

Asset<Template> ViewUtils::GetViewAsset(std::string_view viewName) {
    return ResourceLoadHelper::LoadTemplate(viewName);
}

Ref<Node> ViewUtils::ShowView(const Asset<Template>& viewTemplate, int orderLayer, bool hidePreviousView,
                              bool isScreenMatchWidth, bool pauseInGame) {
    // No key is known here, so the name in the options keeps its default.
    return Show(viewTemplate, {orderLayer, hidePreviousView, isScreenMatchWidth, pauseInGame});
}

Ref<Node> ViewUtils::ShowBackgroundView(std::string_view viewName, bool hidePreviousView, bool isScreenMatchWidth) {
    return Show(viewName, {kBackground, hidePreviousView, isScreenMatchWidth});
}

Ref<Node> ViewUtils::ShowNormalView(std::string_view viewName, bool hidePreviousView, bool isScreenMatchWidth) {
    return Show(viewName, {kNormal, hidePreviousView, isScreenMatchWidth});
}

Ref<Node> ViewUtils::ShowPopUpView(std::string_view viewName, bool hidePreviousView, bool isScreenMatchWidth,
                                   bool pauseInGame) {
    return Show(viewName, {kPopUp, hidePreviousView, isScreenMatchWidth, pauseInGame});
}

Ref<Node> ViewUtils::ShowTopView(std::string_view viewName) {
    // Options not named here keep the defaults of `ShowOptions`.
    return WindowManagerV2::ShowView(
        GetViewAsset(viewName), {.orderLayer = kTop, .hidePreviousView = false, .name = std::string(NameOf(viewName))});
}

void ViewUtils::CloseView(const Ref<Node>& view, int layer) { WindowManagerV2::CloseView(view, layer); }
void ViewUtils::CloseBackgroundView() { WindowManagerV2::CloseView(kBackground); }
void ViewUtils::CloseNormalView(const Ref<Node>& view) { CloseView(view, kNormal); }
void ViewUtils::ClosePopUpView(const Ref<Node>& view) { CloseView(view, kPopUp); }
void ViewUtils::CloseTopView(const Ref<Node>& view) { CloseView(view, kTop); }

void ViewUtils::CloseSpecialView(const Ref<Node>& view) {
    // A view sits directly under its window, whose canvas tells the layer. An empty view, one
    // without a parent, or a parent without a canvas ends the call with nothing closed.
    const Ref<Canvas> window = view && view->Parent() ? view->Parent()->Get<Canvas>() : nullptr;
    if (!window) return;
    const int layer = window->SortingOrder();
    // Any order other than these three counts as background, so a new layer has to be added to
    // this test, or closing its view would close the background instead.
    if (layer == kTop || layer == kPopUp || layer == kNormal) {
        CloseView(view, layer);
    } else {
        CloseBackgroundView();
    }
}

void ViewUtils::ClearPopupView() { WindowManagerV2::ClearWindow(kPopUp); }
void ViewUtils::ClearTopView() { WindowManagerV2::ClearWindow(kTop); }

void ViewUtils::CloseAllView() {
    // Layers are listed by hand; one that is missing here would stay open.
    for (const int layer : {kBackground, kNormal, kPopUp, kTop}) WindowManagerV2::CloseAllViews(layer);
}

int ViewUtils::GetPopupViewCount() { return WindowManagerV2::GetViewCount(kPopUp); }
// Normal and background views are not counted.
int ViewUtils::GetPopupAndTopCount() { return GetPopupViewCount() + WindowManagerV2::GetViewCount(kTop); }
Ref<Node> ViewUtils::GetBackgroundView(std::string_view name) { return WindowManagerV2::GetView(name, kBackground); }
Ref<Node> ViewUtils::GetNormalView(std::string_view name) { return WindowManagerV2::GetView(name, kNormal); }
// Takes the short name, not the key; `UIManager::GetPopupUI` applies `NameOf` first for that
// reason.
Ref<Node> ViewUtils::GetPopupView(std::string_view name) { return WindowManagerV2::GetView(name, kPopUp); }
Ref<Node> ViewUtils::GetTopView(std::string_view name) { return WindowManagerV2::GetView(name, kTop); }
bool ViewUtils::CheckPauseView() { return WindowManagerV2::CheckPauseView(); }

}  // namespace nuvora
