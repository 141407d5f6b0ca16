/*
 * Sets up the home screen, then reacts to tab taps, size changes, events and returns from a level.
 * The marker, the strip's position, the click mask and whether popups may open all depend on
 * _curTab, so it has to change before they are refreshed. One sequence moves marker and strip
 * together, and a resize kills it and places both directly. The challenge tab only flashes a tip
 * and never becomes the chosen one.
 */
#include "shell/home/home_view.h"

#include <array>
#include <utility>

#include "board/data/user_base_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "economy/shop/shop_view.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/ui/WindowManager/window_manager_v2.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/pinata/pinata_activity.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_container.h"
#include "shell/home/life_panel.h"
#include "shell/home/popup_controller.h"
#include "shell/level_popups/level_popup_steps.h"
#include "shell/mail/mail_controller.h"
#include "shell/settings/avatar_view.h"
#include "shell/settings/common_avatar_name.h"

namespace nuvora {
namespace {

constexpr std::array kTabs = {HomeTabType::Shop, HomeTabType::Home, HomeTabType::Challenge};
/// Tabs and marker are centred on the screen's lower edge, so half of each shows.
constexpr float kTabHeight = 440;
constexpr float kMarkerHeight = 494;
constexpr float kMarkerTime = 0.2f;
constexpr float kSlideTime = 0.25f;

constexpr float kTipStartScale = 0.1f;
constexpr float kTipPeakScale = 1.1f;
constexpr float kTipGrowTime = 2.f / 15;
constexpr float kTipSettleTime = 0.1f;
constexpr float kTipStayTime = 23.f / 30;
constexpr float kTipFadeTime = 1.f / 6;

}  // namespace

NV_REGISTER(HomeView)

void HomeView::OnFirstFrame() {
    EventUtil::Subscribe(Events::OnAvatarChanged, this, &HomeView::SetAvatarIcon);
    EventUtil::Subscribe(Events::ClickPermissionChanged, this, &HomeView::SetClickPermission);
    // Popups measure the screen by the normal layer's window, so it has to exist.
    WindowManagerV2::GetWindow();
    _avatarBtn->Clicked.Add(this, &HomeView::OnAvatarBtnClicked);
    _settingsBtn->Clicked.Add(this, &HomeView::OnSettingsBtnClicked);
    InitView();
    BehaviorTrackerUtil::Instance().ShowPage("launch", "home");
    _homeContainer->OnStart();

    // When a level is entered straight away, neither mail nor popups are asked for on this path.
    if (LevelPopupSteps::SkipsHome() && LevelPopupSteps::HasLife()) return GamePlayController::TrueStartGame("home");
    TryToPopupPinataRewardClaimOnLaunch();
    MailController::Instance().FetchMail();
    // The home screen's first frame is a long one. What it has to show opens in the next, so that the two make no one
    // long frame.
    Timer::DelayFrameAction(this, 1, [] { PopupController::Instance().TryToPopup(); });
}

void HomeView::OnUpdate() {
    if (GetNode().Size() != _viewSize) FitToWindow();
}

void HomeView::InitView() {
    InitTabs();
    SetAvatarIcon();
    SetClickPermission();
    FitToWindow();
}

void HomeView::InitTabs() {
    const auto onTapped = WhileAlive(this, [this](HomeTabType type) { OnToggleValueChanged(type); });
    for (const HomeTabType type : kTabs) Tab(type).Init(type, type == _curTab, onTapped);
}

void HomeView::FitToWindow() {
    _viewSize = GetNode().Size();
    // With three tabs, a screen 1080 wide gives each 360.
    const float tabWidth = _viewSize.x / kTabs.size();
    for (const HomeTabType type : kTabs) Tab(type).GetNode().SetSize({tabWidth, kTabHeight});
    _shopContainer->SetSize(_viewSize);
    _selectBg->SetSize({tabWidth, kMarkerHeight});

    // A running slide aims at targets worked out from the old size, so it is dropped and both
    // nodes go straight to their new places.
    _sequence.Kill();
    _selectBg->SetWorldPosition(Tab(_curTab).SelectPos());
    _viewContainer->SetPosition({StripX(), 0});
}

bool HomeView::TryToPopupPinataRewardClaimOnLaunch() {
    const auto pinata = ActivityController::Instance().TryGetOpenedActivity<PinataActivity>();
    return pinata && pinata->TryToPopupRewardClaim(PinataActivity::TrackingFromLaunch);
}

void HomeView::OnBackHome() {
    _homeContainer->UpdateLevel();
    SetClickPermission();
    // If the shop tab was left chosen, this turn opens nothing, since popups wait for the home
    // tab.
    PopupController::Instance().TryToPopup();
    ActivityController::Instance().CheckActivity();
    MailController::Instance().FetchMail();
}

Ref<Node> HomeView::PlayButton() const { return _homeContainer->PlayBtn(); }

bool HomeView::CanShowLevelStartView() { return _homeContainer->CanShowStartLevelView(); }

void HomeView::ShowShopCoins() {
    // Does nothing if the shop is already chosen; the scroll below still runs.
    OnToggleValueChanged(HomeTabType::Shop);
    _shopView->MoveToIapCoins();
}

void HomeView::ShowShopBundles() {
    OnToggleValueChanged(HomeTabType::Shop);
    _shopView->MoveToBundles();
}

// Types other than Shop and Home fall to the challenge tab, so a new HomeTabType needs its own
// case here as well as an entry in kTabs.
HomeTab& HomeView::Tab(HomeTabType type) const {
    return type == HomeTabType::Shop ? *_shopTab : type == HomeTabType::Home ? *_homeTab : *_challengeTab;
}

// The strip rests at 0 for the home page and is moved by one full screen width for the shop, for
// instance to x = 1080 on a screen 1080 wide.
float HomeView::StripX() const { return IsInHome() ? 0 : _viewSize.x; }

void HomeView::OnToggleValueChanged(HomeTabType type) {
    if (type == _curTab) return;
    if (type == HomeTabType::Challenge) return FlashChallengeTip();

    // The exchange hands the old tab to the closing animation and stores the new one, on which
    // everything below relies.
    Tab(std::exchange(_curTab, type)).PlayDisappearAnim();
    Tab(type).PlayAppearAnim();
    SlideToCurrentTab();
    if (IsInHome()) {
        PopupController::Instance().TryToPopup();
    } else {
        _shopView->OnShow("home");
    }
    // The mask depends on the chosen tab. The turn above checks it only when it opens nothing, and
    // going to the shop takes no turn, so it is read again here.
    SetClickPermission();
}

void HomeView::SlideToCurrentTab() {
    _sequence.Kill();
    _sequence = Tween::Sequence(this)
                    .Append(Tween::MoveTo(_selectBg, Tab(_curTab).SelectPos(), kMarkerTime))
                    .Join(Tween::AnchorMoveX(_viewContainer, StripX(), kSlideTime));
}

void HomeView::FlashChallengeTip() {
    // The active container doubles as the sign that a tip is running, so further taps are ignored
    // until it ends: 4/30 + 3/30 + 23/30 + 5/30 = 7/6 s.
    if (_challengeContainer->Active()) return;
    _challengeContainer->SetActive(true);
    _challengeTip->SetAlpha(1);
    // Kept out of _sequence, so that a tab change or a resize, which kills that one, leaves the
    // tip running to the step that hides its container.
    Tween::Sequence(this)
        .Append(Tween::ScaleTo(_challengeTip, kTipPeakScale, kTipGrowTime).From(kTipStartScale))
        .Append(Tween::ScaleTo(_challengeTip, 1.f, kTipSettleTime))
        .AppendInterval(kTipStayTime)
        .Append(Tween::FadeTo(_challengeTip, 0, kTipFadeTime))
        .OnComplete(this, [this] { _challengeContainer->SetActive(false); });
}

void HomeView::SetAvatarIcon() {
    const UserBaseDataController& profile = UserBaseDataController::Instance();
    _avatarIcon->SetSprite(CommonAvatarName::AvatarSprite(std::to_string(profile.AvatarIndex())));
    _frameIcon->SetSprite(CommonAvatarName::FrameSprite(std::to_string(profile.FrameIndex())));

    const int framesWon = profile.TokenLeaderboardFrameCount();
    const bool wearsThem = profile.FrameIndex() == UserBaseDataController::TokenLeaderboardFrameId;
    // The number appears only while the leaderboard frame is worn, and from the second win on: 1
    // shows nothing, 3 shows 3.
    _frameCount->GetNode().SetActive(wearsThem && framesWon > 1);
    _frameCount->SetText(std::to_string(framesWon));
}

void HomeView::SetClickPermission() { _popupClickMask->SetActive(PopupController::Instance().NeedClickMask()); }

void HomeView::OnAvatarBtnClicked() {
    BehaviorTrackerUtil::Instance().ClickPage("click_avatar", "open", "home");
    AvatarView::Show();
}

void HomeView::OnSettingsBtnClicked() {
    BehaviorTrackerUtil::Instance().ClickPage("click_setting", "open", "home");
    UIManager::Instance().OpenUI("UI/Settings/HomeSettingsView");
    BehaviorTrackerUtil::Instance().ShowPage("home", "setting");
}

}  // namespace nuvora
