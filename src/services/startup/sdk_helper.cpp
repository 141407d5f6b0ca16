// Start-up and revenue reports. The login is in sdk_helper_login.cpp.
#include "services/startup/sdk_helper.h"

#include "ads/game/ad_reward_controller.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/user_group_controller.h"
#include "platform/app_info.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/preferences.h"
#include "platform/services/attribution_service.h"
#include "platform/services/crash_service.h"
#include "platform/services/social_service.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/logger/qz_logger_sdk.h"
#include "services/startup/sdk_state.h"
#include "services/startup/user_info_cache.h"
#include "services/userservice/qz_user_service_sdk.h"

namespace nuvora {
namespace {

using QZLogger::QZLoggerSDK;
using QZUserService::QZUserServiceSDK;

// The same key serves the save data and the older preferences. With another name, a device already
// in use would be taken for a new install.
constexpr const char* kInstallVersionSaveKey = "Game_install_version";
// Goes with every price reported below; the amounts are not converted, so callers must pass US
// dollars.
constexpr const char* kCurrency = "USD";

/// Early versions kept the install version in the preferences.
void CheckOldVersion() {
    // The save data wins: the preference is copied only while the save data has no entry, and it
    // is not deleted.
    if (SaveDataHelper::KeyExists(kInstallVersionSaveKey) || !Preferences::HasKey(kInstallVersionSaveKey)) return;
    SaveDataHelper::Save(kInstallVersionSaveKey, Preferences::GetString(kInstallVersionSaveKey));
}

void InitBugly(const GameConfig& config, const std::string& userId) {
    CrashService* bugly = Host::Find<CrashService>();
    if (!bugly || config.buglyAppId.empty()) return;
    bugly->SetDebugMode(AppInfo::IsDebugBuild());
    bugly->Start(config.buglyAppId);
    bugly->EnableExceptionHandler();
    // With no known user yet, the id is left unset; OnLoginComplete sets it after the login if
    // buglyStarted says so.
    if (!userId.empty()) bugly->SetUserId(userId);
    SdkState::Instance().buglyStarted = true;
}

/// Null until it has started.
SocialService* Facebook() {
    SocialService* facebook = Host::Find<SocialService>();
    return facebook && facebook->IsInitialized() ? facebook : nullptr;
}

// Null until InitAdjust has called Start, so a purchase or ad revenue reported earlier is dropped,
// not queued.
AttributionService* Adjust() { return SdkState::Instance().adjustStarted ? Host::Find<AttributionService>() : nullptr; }

void ActivateFacebook(SocialService& facebook) {
    facebook.SetAdvertiserTrackingEnabled(true);
    facebook.ActivateApp();
    facebook.FetchDeferredAppLink([](const std::string& url) { Log::Info("DeepLinkCallback {}", url); });
}

void InitCallback() {
    // Being called is not taken as success: the service must also say that it is initialized.
    if (!Facebook()) return Log::Info("Failed to Init the Fb Sdk");
    Log::Info("Fb Sdk Init complete");
    ActivateFacebook(*Facebook());
}

void InitFaceBook(const GameConfig& config) {
    SocialService* facebook = Host::Find<SocialService>();
    if (!facebook || config.facebookId.empty()) return;
    // Already running, for example when InitSdk is called again: Initialize is skipped, so the
    // activation is done here instead of in InitCallback.
    if (facebook->IsInitialized()) {
        ActivateFacebook(*facebook);
    } else {
        facebook->Initialize({.appId = config.facebookId,
                              .clientToken = config.facebookClientToken,
                              .cookie = true,
                              .logging = true,
                              .status = true,
                              .xfbml = false,
                              .frictionlessRequests = true,
                              .locale = "en_US",
                              .onHide = SdkHelper::OnHideApp,
                              .onInitialized = InitCallback});
        Log::Info("Init Fb Sdk appid : {}", config.facebookId);
    }
    facebook->SetDataProcessingOptions({});
}

// The settings go in before InitializeSDK. All of this has to precede InitQzUserService and
// InitAdjust, which ask the logger for the customer user id.
void InitQZLogger(const GameConfig& config, const std::string& userId) {
    QZLoggerSDK& logger = QZLoggerSDK::Instance();
    logger.SetBaseUrlString(config.baseUrl);
    logger.SetAdMediation(QZLogger::LoggerMediationProvider::max);
    logger.SetIsDebugMode(AppInfo::IsDebugBuild());
    logger.SetVerboseLogging(AppInfo::IsDebugBuild());
    if (!userId.empty()) logger.SetUserId(userId);
    logger.InitializeSDK();
    SdkState::Instance().loggerStarted = true;
}

void InitQzUserService(const GameConfig& config) {
    QZUserServiceSDK::Instance().SetBaseUrlString(config.baseUrl);
    QZUserServiceSDK::Instance().SetCustomerUserId(QZLoggerSDK::Instance().GetCustomerUserId());
}

void OnAttribution(const std::string& campaign) {
    // The work moves to the main thread, and the campaign is captured by value because the
    // reference may be gone by the time it runs.
    MainThread::Post([campaign] {
        BehaviorTrackerUtil::Instance().GetAdjustInfo(campaign);
        // An empty campaign is still reported above, but it must not wipe the stored one or cause
        // a reload.
        if (campaign.empty()) return;
        Preferences::SetString(SdkHelper::AttributionKey, campaign);
        // Before a login reply has been adopted this does nothing; the login itself then picks up
        // the stored campaign.
        SdkHelper::ReloadConfig();
    });
}

/// The first session waits for the ad engine, which ends the delay once it knows of the consent.
void InitAdjust(const GameConfig& config) {
    using Service = AttributionService;
    Service* adjust = Host::Find<Service>();
    if (!adjust) return;
    const bool debug = AppInfo::IsDebugBuild();
    // Both parameters are added before Start, so they are in place for whatever it sends first.
    adjust->AddGlobalCallbackParameter("customer_user_id", QZLoggerSDK::Instance().GetCustomerUserId());
    adjust->AddGlobalCallbackParameter("user_group", std::to_string(UserGroupController::Instance().UserGroup()));
    adjust->Start({.appToken = config.adjustKey,
                   .environment = debug ? Service::Environment::Sandbox : Service::Environment::Production,
                   .allowSuppressLogLevel = true,
                   .logLevel = debug ? Service::LogLevel::Verbose : Service::LogLevel::Error,
                   .delayFirstSession = true,
                   .onAttributionChanged = OnAttribution});
    SdkState::Instance().adjustStarted = true;
    // Asks outright only while no campaign is stored; after that, OnAttribution hears of changes
    // through onAttributionChanged alone.
    if (SdkHelper::GetCampaign().empty()) adjust->GetAttribution(OnAttribution);
}

void InitMaxOnce(const GameConfig& config) {
    // std::exchange sets the flag and returns its old value: the first call sees false and goes
    // on, a later one sees true and returns.
    if (std::exchange(SdkState::Instance().maxInitTriggered, true)) return;
    AdRewardController::Instance().Init(config.rewardedAdUnits, config.interstitialAdUnits, config.bannerId,
                                        config.oaEndpoint, config.oaHmacSecret, config.oaAesKeyId,
                                        config.oaAesKeyBase64);
}

}  // namespace

// Starts the services in an order that their data needs: the logger comes before the user service
// and the attribution service, which read its customer user id. A second call resets the login
// flag and loads the configuration again, but does not start the ads twice.
void SdkHelper::InitSdk() {
    SdkState& state = SdkState::Instance();
    state.isLogin = false;
    // Called for its side effect, and before a missing configuration can end the start: the
    // install version is recorded even if no service starts.
    GetInstallVersion();
    // The qualifier is needed because the method SdkHelper::GameConfig hides the type's name in
    // here.
    state.gameConfig = nuvora::GameConfig::Load();
    if (!state.gameConfig) return;

    // The id from the cache, as the login has not run yet; when it is empty, the services are not
    // given one.
    const std::string userId = UserInfoCache::Instance().UserInfo().user_id;
    InitBugly(*state.gameConfig, userId);
    InitFaceBook(*state.gameConfig);
    InitQZLogger(*state.gameConfig, userId);
    InitQzUserService(*state.gameConfig);
    InitAdjust(*state.gameConfig);
    InitMaxOnce(*state.gameConfig);
}

const std::optional<GameConfig>& SdkHelper::GameConfig() { return SdkState::Instance().gameConfig; }

std::string SdkHelper::GetInstallVersion() {
    // Has to come first. With "1.2" in the preferences and an app at 3.0, it saves "1.2"; without
    // it, the next step would record 3.0.
    CheckOldVersion();
    if (!SaveDataHelper::KeyExists(kInstallVersionSaveKey))
        SaveDataHelper::Save(kInstallVersionSaveKey, AppInfo::Version());
    return SaveDataHelper::Load<std::string>(kInstallVersionSaveKey);
}

void SdkHelper::LogFBPurchase(double price, const std::string& productId, const std::string& type) {
    if (!Facebook()) return;
    // Narrowed once, so that the event's sum and its "value" parameter are the same number.
    const auto value = static_cast<float>(price);
    Facebook()->LogAppEvent(
        "fb_mobile_purchase", value,
        {{"value", value}, {"fb_currency", kCurrency}, {"fb_content_id", productId}, {"fb_content_type", type}});
}

void SdkHelper::LogFBAdImpression(double price) {
    if (Facebook()) Facebook()->LogAppEvent("AdImpression", static_cast<float>(price), {{"fb_currency", kCurrency}});
}

void SdkHelper::LogAdjustPurchase(double price, const std::string& productId) {
    if (Adjust())
        Adjust()->TrackPurchase({Settings::GetString("adjust.purchase_event_token"), price, kCurrency, productId});
}

void SdkHelper::LogAdjustRevenue(const AdRevenue& ad, double defaultRevenue, const std::string& cacheState) {
    if (!Adjust()) return;
    // The two extra parameters are texts, so the default revenue is formatted: 0.25 goes out as
    // "0.25".
    Adjust()->TrackAdRevenue(
        {"applovin_max_sdk",
         ad.revenue,
         kCurrency,
         ad.networkName,
         ad.adUnitId,
         ad.placement,
         {{"default_ad_value", fmt::format("{}", defaultRevenue)}, {"cache_ad_values", cacheState}}});
}

// Scale 0 halts the game's time while it is hidden; coming back sets 1, whatever the scale was
// before.
void SdkHelper::OnHideApp(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

}  // namespace nuvora
