/// The game's way to its screens: it opens and closes popups, tells the bus of that, and switches between the home
/// screen and a level. The main scene places it, with the home screen bound.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "foundation/core/component_singleton.h"

namespace nuvora {

class GameView;
class HomeView;

class UIManager final : public ComponentSingleton<UIManager> {
public:
    Ref<HomeView> GetHomeView() const;
    /// Empty outside a level.
    Ref<GameView> GetGameView() const;
    bool IsInHome() const;

    /// On the popup, normal and top layer. Empty when the template is missing, which is logged with the caller's file
    /// and line. The message and the no-ads notice are not opened twice: the one that is open comes back.
    Ref<Node> OpenUI(std::string_view uiName, bool isPause = false,
                     std::source_location caller = std::source_location::current());
    Ref<Node> OpenNormalUI(std::string_view uiName, std::source_location caller = std::source_location::current());
    Ref<Node> OpenTopUI(std::string_view uiName, std::source_location caller = std::source_location::current());
    /// Gives the popup's component, to be initialised before its first frame.
    template <class View>
    Ref<View> OpenUI(std::string_view uiName, bool isPause = false,
                     std::source_location caller = std::source_location::current()) {
        const Ref<Node> view = OpenUI(uiName, isPause, caller);
        return view ? view->Get<View>() : nullptr;
    }
    /// As `OpenUI`, for a popup without a panel: the popups under it would show around its pictures, so they are
    /// hidden until it closes.
    template <class View>
    Ref<View> OpenCoveringUI(std::string_view uiName, bool isPause = false,
                             std::source_location caller = std::source_location::current()) {
        const Ref<Node> view = OpenCoveringUI(uiName, isPause, caller);
        return view ? view->Get<View>() : nullptr;
    }
    Ref<Node> OpenCoveringUI(std::string_view uiName, bool isPause = false,
                             std::source_location caller = std::source_location::current());

    void CloseUI(const Ref<Node>& uiView);
    /// Does nothing unless that popup is open.
    void CloseUIWithoutLayer(std::string_view uiName);
    void CloseUIWithoutLayer(const Ref<Node>& popUpView);

    Ref<Node> GetPopupUI(std::string_view uiName) const;
    bool CheckGameUIPause() const;

    void ShowGameView();
    /// `from` names the page that the player leaves.
    void BackToHome(const std::string& from);
    void ShowTipDialog(const std::string& tip);
    /// The shop tab at home, the shop popup elsewhere.
    void ShowShopCoins(const std::string& from);

private:
    void ClaimInstance() override;
    /// The open popup, if it is one of those that are never opened twice.
    Ref<Node> OpenSingle(std::string_view uiName) const;
    /// Says which template is missing and who asked for it, before the bundles say that an asset is.
    static void NameMissingTemplate(std::string_view uiName, const std::source_location& caller);

    OptionalRef<Node> _homeView;
    Ref<Node> _gameView;

    NV_COMPONENT(UIManager, Component, _homeView)
};

}  // namespace nuvora
