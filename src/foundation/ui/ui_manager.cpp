/*
 * Puts views on screen through `ViewUtils` and raises events as they open and close. The untyped
 * open functions share one path: return a single popup that is already open, otherwise report a
 * missing template, show the view and announce it. The home screen is kept and merely switched on
 * and off, while the level view is shown anew by `ShowGameView` and closed by `BackToHome`.
 */
#include "foundation/ui/ui_manager.h"

#include "ads/game/ad_reward_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "economy/shop/game_shop_view.h"
#include "engine/scene/register.h"
#include "foundation/core/event_util.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/view_utils.h"
#include "platform/log.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/home_view.h"
#include "shell/rewards/tip_view.h"

namespace nuvora {
namespace {

constexpr std::string_view kTipView = "UI/Popup/TipView";
constexpr std::string_view kNoAdsView = "UI/Popup/NoAdsView";
constexpr std::string_view kGameView = "UI/GameView/GameView";

// Also runs for the normal and top layers, and when `view` is empty, so listeners have to expect
// both.
Ref<Node> Announce(const Ref<Node>& view) {
    EventUtil::Trigger(Events::PopUpViewOpened, view);
    return view;
}

}  // namespace

NV_REGISTER(UIManager)

void UIManager::ClaimInstance() {
    ComponentSingleton::ClaimInstance();
    // A popup opened before the main scene has made a manager already, which would never learn of the home screen.
    if (_homeView) Instance()._homeView = _homeView;
}

Ref<HomeView> UIManager::GetHomeView() const { return _homeView ? _homeView->Get<HomeView>() : nullptr; }

Ref<GameView> UIManager::GetGameView() const { return _gameView ? _gameView->Get<GameView>() : nullptr; }

bool UIManager::IsInHome() const { return _homeView && _homeView->Active(); }

Ref<Node> UIManager::OpenSingle(std::string_view uiName) const {
    // Searches the popup layer alone. Any other name gives an empty reference, which tells the
    // caller to open a new view.
    return uiName == kTipView || uiName == kNoAdsView ? GetPopupUI(uiName) : nullptr;
}

void UIManager::NameMissingTemplate(std::string_view uiName, const std::source_location& caller) {
    // Only reports: the caller goes on to show the view and gets an empty reference back.
    if (ResourceLoadHelper::HasTemplate(uiName)) return;
    // From the root of the checkout, which the compiler's full path leads to.
    std::string_view file = caller.file_name();
    // The last occurrence counts, and the leading slash is dropped: a path ending in
    // "/src/board/a.cpp" becomes "src/board/a.cpp". If no root matches, the full path is logged.
    for (const std::string_view root : {"/src/", "/tools/", "/tests/", "/bench/"}) {
        if (const size_t at = file.rfind(root); at != file.npos) {
            file.remove_prefix(at + 1);
            break;
        }
    }
    Log::Error("There is no view {}: content/templates/{}.view is missing (opened at {}:{})", uiName, uiName, file,
               caller.line());
}

// The default argument is evaluated where the call is written, so wrappers such as the templated
// overload must pass `caller` on, or the log would name the wrapper.
Ref<Node> UIManager::OpenUI(std::string_view uiName, bool isPause, std::source_location caller) {
    const Ref<Node> open = OpenSingle(uiName);
    // Nothing new has opened, so no event is raised.
    if (open) return open;
    NameMissingTemplate(uiName, caller);
    return Announce(ViewUtils::ShowPopUpView(uiName, false, true, isPause));
}

Ref<Node> UIManager::OpenCoveringUI(std::string_view uiName, bool isPause, std::source_location caller) {
    const Ref<Node> open = OpenSingle(uiName);
    if (open) return open;
    NameMissingTemplate(uiName, caller);
    // The first flag hides the previous views; it is the one difference from `OpenUI`.
    return Announce(ViewUtils::ShowPopUpView(uiName, true, true, isPause));
}

Ref<Node> UIManager::OpenNormalUI(std::string_view uiName, std::source_location caller) {
    const Ref<Node> open = OpenSingle(uiName);
    if (open) return open;
    NameMissingTemplate(uiName, caller);
    return Announce(ViewUtils::ShowNormalView(uiName));
}

Ref<Node> UIManager::OpenTopUI(std::string_view uiName, std::source_location caller) {
    const Ref<Node> open = OpenSingle(uiName);
    if (open) return open;
    NameMissingTemplate(uiName, caller);
    return Announce(ViewUtils::ShowTopView(uiName));
}

void UIManager::CloseUI(const Ref<Node>& uiView) {
    ViewUtils::ClosePopUpView(uiView);
    EventUtil::Trigger(Events::OnPopUpViewClosed, uiView);
}

void UIManager::CloseUIWithoutLayer(std::string_view uiName) {
    if (const Ref<Node> view = GetPopupUI(uiName)) CloseUIWithoutLayer(view);
}

// Finds the layer from the view's window, whereas `CloseUI` assumes the popup layer. The event
// follows the close in both.
void UIManager::CloseUIWithoutLayer(const Ref<Node>& popUpView) {
    ViewUtils::CloseSpecialView(popUpView);
    EventUtil::Trigger(Events::OnPopUpViewClosed, popUpView);
}

Ref<Node> UIManager::GetPopupUI(std::string_view uiName) const {
    // Views are registered under the last part of their key, so "UI/Popup/TipView" is looked up as
    // "TipView".
    return ViewUtils::GetPopupView(ViewUtils::NameOf(uiName));
}

bool UIManager::CheckGameUIPause() const { return ViewUtils::CheckPauseView(); }

void UIManager::ShowGameView() {
    SceneObjectExtension::SetActiveSafe(_homeView, false);
    _gameView = ViewUtils::ShowBackgroundView(kGameView);
    // Home was hidden beforehand; if the level view cannot be shown, it returns so that the player
    // is not left without a screen.
    if (!_gameView) SceneObjectExtension::SetActiveSafe(_homeView, true);
}

void UIManager::BackToHome(const std::string& from) {
    AdRewardController::Instance().HideBanner();
    if (_gameView) CloseUIWithoutLayer(_gameView);
    // Comes before `OnBackHome` and the event, so that both find the home screen active.
    SceneObjectExtension::SetActiveSafe(_homeView, true);
    if (const Ref<HomeView> home = GetHomeView()) home->OnBackHome();
    EventUtil::Trigger(Events::OnBackToHomeView, from);
    BehaviorTrackerUtil::Instance().ShowPage(from, "home");
}

void UIManager::ShowTipDialog(const std::string& tip) {
    // While a tip is open, `OpenUI` returns that same view, and `Init` gives it the new text.
    if (const Ref<TipView> view = OpenUI<TipView>(kTipView)) view->Init(tip);
}

void UIManager::ShowShopCoins(const std::string& from) {
    if (IsInHome()) return GetHomeView()->ShowShopCoins();
    GameShopView::Show(false, true, from, GamePlayController::Instance().IsInGame());
}

}  // namespace nuvora
