#include "foundation/config/remote_config_cache.h"
#include "packer/bundle_writer.h"
#include "packer/pack.h"
#include "platform/preferences.h"
#include "services/services_fixture.h"
#include "services/startup/sdk_helper.h"
#include "services/startup/user_info_cache.h"
#include "standins/attribution_stand_in.h"
#include "standins/crash_stand_in.h"
#include "standins/server/server_state.h"
#include "standins/social_stand_in.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Startup : public ServicesTest {
protected:
    // Gives "+" or "-" and the code. The callback appends, so a second call would show as
    // "+Success+Success" and no call as an empty text. It refers to a local variable, so it has to
    // come within these five frames.
    std::string Login() {
        std::string outcome;
        SdkHelper::Login(
            [&outcome](bool success, const std::string& code) { outcome += (success ? "+" : "-") + code; });
        RunFrames(5);
        return outcome;
    }

    template <class StandIn, class Service>
    static const Journal& CallsOf() {
        return dynamic_cast<StandIn&>(Host::Get<Service>()).Calls();
    }
    static std::vector<std::string> Names(const Journal& journal) {
        std::vector<std::string> names;
        for (const Journal::Entry& entry : journal.Entries()) names.push_back(entry.name);
        return names;
    }
    static int BackHomeLevel() { return RemoteConfigCache::Live().misc_config.back_home_level; }
};

TEST_F(Startup, ServicesStartInOrderAndLearnWhoLoggedIn) {
    SdkHelper::InitSdk();
    // ElementsAre fixes the order and allows no further call, so the user id must not be set
    // before the login.
    EXPECT_THAT(Names(Logger().Calls()), ElementsAre("setBaseUrlString", "setAdMediation", "setDebugMode",
                                                     "setVerboseLogging", "initializeSDK"));
    EXPECT_EQ(Login(), "+Success");

    const std::string userId = UserInfoCache::GetUserInfoFromLocal()->user_id;
    const Journal& crash = CallsOf<CrashStandIn, CrashService>();
    EXPECT_THAT(Names(crash), ElementsAre("SetDebugMode", "Start", "EnableExceptionHandler", "SetUserId"));
    // SetUserId is the last call, and it has to carry the id that the login stored locally.
    EXPECT_EQ(crash.Entries().back().data, ToJsonText(userId));
    EXPECT_EQ(Logger().Calls().Entries().back().data, ToJsonText(userId));
    // The request must hold an id of 36 hex digits and dashes, followed later in the text by a
    // group from 1 to 4.
    EXPECT_THAT(PayloadOf(requests.at(0)),
                testing::ContainsRegex(R"("customer_user_id":"[0-9a-f-]{36}".*"user_group":"[1-4]")"));

    SdkHelper::LogFBPurchase(1.99, "pack", "coins");
    EXPECT_EQ(
        (CallsOf<SocialStandIn, SocialService>().Entries().back().data),
        R"({"valueToSum":1.99,"value":1.99,"fb_currency":"USD","fb_content_id":"pack","fb_content_type":"coins"})");

    // The server forgets its users while the client still holds its old id. The login must then
    // succeed as a new signup, with a different id.
    Server().Administer(&ServerState::WipeUsers);
    EXPECT_EQ(Login(), "+UserForceSignup");
    EXPECT_TRUE(Logged("user_id not exist"));
    EXPECT_NE(UserInfoCache::Instance().UserInfo().user_id, userId);
}

// InitSdk is not called here, so these calls must return without reaching any of the four
// services.
TEST_F(Startup, ServicesThatNeverStartedAreLeftAlone) {
    SdkHelper::LogFBAdImpression(0.01);
    SdkHelper::LogAdjustPurchase(1.99, "pack");
    SdkHelper::OnLoginComplete();
    for (const Journal* calls :
         {&Logger().Calls(), &CallsOf<CrashStandIn, CrashService>(), &CallsOf<SocialStandIn, SocialService>(),
          &CallsOf<AttributionStandIn, AttributionService>()}) {
        EXPECT_TRUE(calls->Entries().empty()) << calls->Path();
    }
}

TEST_F(Startup, TheInstallVersionIsTheFirstOneEver) {
    Preferences::SetString("Game_install_version", "0.9.0");
    EXPECT_EQ(SdkHelper::GetInstallVersion(), "0.9.0");
    // The version has been asked for once, so it must outlast its own key; otherwise an update
    // could pass for a fresh install.
    Preferences::DeleteKey("Game_install_version");
    EXPECT_EQ(SdkHelper::GetInstallVersion(), "0.9.0");
}

// The game settles the built-in text for the version that it first ran, and the server settles what it sends for the
// version that signed up, so a login keeps the overrides.
TEST_F(Startup, AnInstallVersionOverrideOutlivesTheLogin) {
    // The fixture has already started the services on the regular content, so they stop before
    // another folder is mounted and start again on that.
    StopOutsideServices();
    const std::filesystem::path shipped = DataFolder::Path() / "shipped";
    // The install version is 1.0.0. A square bracket includes its end, so the first range matches
    // and gives 31. A round one leaves it out, so the second does not match and hole_coins stays
    // 6.
    BundleEntries resources{{"resources/RemoteData/local_qz_config_android.json",
                             R"-({"misc_config": {"back_home_level": 5, "hole_coins": 6,
                                  "__install_version__[1.0.0,1.1)": {"back_home_level": 31},
                                  "__install_version__(1.0.0,2.0]": {"hole_coins": 7}}})-"}};
    // The new folder holds only what is put into it, so these two resources are copied over from
    // the source tree.
    for (const char* kept : {"resources/GameConfig.asset", "resources/AssetBundleManagerSetting.json"}) {
        resources.emplace(kept, ReadSource(SourceDir() / "content" / kept));
    }
    WriteBundles(shipped, resources);
    ASSERT_TRUE(Assets::Mount(shipped));
    StartOutsideServices();
    ASSERT_EQ(SdkHelper::GetInstallVersion(), "1.0.0");
    RemoteConfigCache::Instance().LoadConfigFromResources();
    const auto settled = [] { return std::pair(BackHomeLevel(), RemoteConfigCache::Live().misc_config.hole_coins); };
    ASSERT_EQ(settled(), std::pair(31, 6));

    SdkHelper::InitSdk();
    // The second login must settle on the same values, so the first may not use the overrides up.
    for (const char* outcome : {"+Success", "+Success"}) {
        EXPECT_EQ(Login(), outcome);
        EXPECT_EQ(settled(), std::pair(31, 6));
    }
}

TEST_F(Startup, AnUnreadableReplyIsAFailedLoginThatChangesNothing) {
    SdkHelper::InitSdk();
    const int before = BackHomeLevel();
    // The envelope and the user are well formed; only back_home_level is text where a number
    // belongs. That must reject the whole reply, so even the readable user id is not taken over.
    canned = {Sealed(R"({"user":{"user_id":"u1"},"remote_config":{"misc_config":{"back_home_level":"many"}}})")};
    EXPECT_EQ(Login(), "-SDKInternalError");
    EXPECT_TRUE(Logged("cannot be read"));
    EXPECT_FALSE(SdkHelper::IsLogin());
    EXPECT_EQ(UserInfoCache::Instance().UserInfo().user_id, "");
    EXPECT_EQ(BackHomeLevel(), before);
    EXPECT_TRUE(Events("update_campaign_config").empty());
}

TEST_F(Startup, ACampaignOverrideTakesEffectWhenTheAttributionArrives) {
    PutOnServer("remote_config.json", R"({"debug_config": {"show_debug_key": "open \"sesame"},
        "misc_config": {"back_home_level": 40, "AF__campaign[xyz,ABC]": {"back_home_level": 41}}})");
    Settings::Set("standins.attribution.campaign", "Summer_abc_2");
    SdkHelper::InitSdk();
    Login();
    // The attribution has not arrived yet, so the override does not apply and the plain 40 holds.
    EXPECT_EQ(BackHomeLevel(), 40);
    // The server sent no iap_config, so that section stays as it was shipped.
    EXPECT_EQ(ToJsonText(RemoteConfigCache::Live().iap_config),
              ToJsonText(RemoteConfigCache::GetConfigFromResources()->iap_config));

    Host::Get<AttributionService>().EndFirstSessionDelay();
    RunSeconds(1);
    // The new value comes without another login. "ABC" matches inside "Summer_abc_2" because case
    // is ignored and part of the name is enough.
    EXPECT_EQ(BackHomeLevel(), 41);
    EXPECT_THAT(Events("get_adjust_info"), ElementsAre(HasSubstr(R"("result":true,"campaign_value":"Summer_abc_2")")));
    // The first event comes from the login, before any override matched. The second names the list
    // that did, in lower case.
    EXPECT_THAT(Events("update_campaign_config"),
                ElementsAre(HasSubstr(R"("campaign_config":"default")"), HasSubstr(R"("campaign_config":"xyz,abc")")));

    Login();
    // The key holds an escaped quote, so masking that stopped at the first quote would leave
    // "sesame" in the log.
    EXPECT_EQ(RemoteConfigCache::Live().debug_config.show_debug_key, "open \"sesame");
    EXPECT_TRUE(Logged(R"("show_debug_key":"***")"));
    EXPECT_FALSE(Logged("sesame"));
}

TEST_F(Startup, OverridesFollowTheirRules) {
    IgnoreErrors();
    // The AF__ keys are compared with this campaign and the Re__ keys with the region set below.
    Preferences::SetString(SdkHelper::AttributionKey, "Summer");
    UserInfoCache::Instance().regionInfo.name = "US";
    // An empty name matches anything, whether it comes from "[]" or from the comma after "winter".
    // Names match in part and in any case, so "u" fits "US". An override replaces a whole member,
    // so y is gone in the third case. One nested in another wins over it, and in the fifth case
    // the later one wins. Overrides inside lists are left as they are.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,"AF__c[winter]":{"a":2}})", R"({"a":1})"},
        {R"({"a":1,"AF__c[winter,]":{"a":2}})", R"({"a":2})"},
        {R"({"a":{"x":1,"y":1},"Re__r[u]":{"a":{"x":2}}})", R"({"a":{"x":2}})"},
        {R"({"AF__c[sum]":{"a":1,"Re__r[us]":{"a":2}}})", R"({"a":2})"},
        {R"({"Re__r[us]":{"a":1},"AF__c[]":{"a":2}})", R"({"a":2})"},
        {R"({"list":[{"AF__c[]":{"a":2}}],"AF__c[no]":5})", R"({"list":[{"AF__c[]":{"a":2}}]})"},
        // One malformed override spoils them all.
        {R"({"AF__c[]":{"a":2},"AF__c":{}})", R"({"AF__c[]":{"a":2},"AF__c":{}})"},
        {R"({"AF__c[]":5})", R"({"AF__c[]":5})"},
    };
    // Override keys are removed from the result whether they matched or not, unless one is
    // malformed; then the text comes back as it was given.
    for (const auto& [given, expected] : cases) EXPECT_EQ(SdkHelper::CheckRemoteConfig(given), expected);
}

}  // namespace
}  // namespace nuvora
