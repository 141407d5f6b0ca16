/// The home screen: the shop page and the home page side by side in a sliding strip, between a header and a tab bar.
/// It lives as long as the main scene and is hidden during levels. The early levels follow each other without it.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/home/home_tab.h"

namespace nuvora {

class Button;
class CoinPanel;
class HomeContainer;
class Image;
class LifePanel;
class ShopView;
class Text;

class HomeView final : public Component {
public:
    const Ref<LifePanel>& GetLifePanel() const { return _lifePanel; }
    const Ref<CoinPanel>& GetCoinPanel() const { return _coinPanel; }
    const Ref<HomeContainer>& GetHomeContainer() const { return _homeContainer; }
    /// Where boosters fly to.
    Ref<Node> PlayButton() const;
    /// Whether the home tab is the chosen one, even while a level hides the screen.
    bool IsInHome() const { return _curTab == HomeTabType::Home; }
    bool CanShowLevelStartView();

    /// A level has been left and the screen is showing again.
    void OnBackHome();
    void ShowShopCoins();
    void ShowShopBundles();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void InitView();
    void InitTabs();
    void FitToWindow();
    bool TryToPopupPinataRewardClaimOnLaunch();

    HomeTab& Tab(HomeTabType type) const;
    float StripX() const;
    void OnToggleValueChanged(HomeTabType type);
    void SlideToCurrentTab();
    void FlashChallengeTip();

    void SetAvatarIcon();
    void SetClickPermission();
    void OnAvatarBtnClicked();
    void OnSettingsBtnClicked();

    Ref<Image> _avatarIcon;
    Ref<Image> _frameIcon;
    Ref<Text> _frameCount;
    Ref<Button> _avatarBtn;
    Ref<Button> _settingsBtn;
    Ref<HomeTab> _shopTab;
    Ref<HomeTab> _homeTab;
    Ref<HomeTab> _challengeTab;
    Ref<Node> _selectBg;
    Ref<Node> _viewContainer;
    Ref<HomeContainer> _homeContainer;
    Ref<Node> _shopContainer;
    Ref<ShopView> _shopView;
    Ref<Node> _challengeContainer;
    Ref<Text> _challengeTip;
    Ref<LifePanel> _lifePanel;
    Ref<CoinPanel> _coinPanel;
    Ref<Node> _popupClickMask;

    HomeTabType _curTab = HomeTabType::Home;
    Vec2 _viewSize{0};
    Tween _sequence;

    NV_COMPONENT(HomeView, Component, _avatarIcon, _frameIcon, _frameCount, _avatarBtn, _settingsBtn, _shopTab,
                 _homeTab, _challengeTab, _selectBg, _viewContainer, _homeContainer, _shopContainer, _shopView,
                 _challengeContainer, _challengeTip, _lifePanel, _coinPanel, _popupClickMask)
};

}  // namespace nuvora
