#include "ad_test.h"
#include "ads/game/ad_flow_reporter.h"
#include "ads/game/ad_reward_controller.h"
#include "ads/game/ad_show_controller.h"
#include "base/strings.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/config/remote_config_cache.h"
#include "platform/time.h"
#include "platform/wall_clock.h"
#include "services/analytics/behavior_tracker_util.h"
#include "standins/ads/revenue_stand_ins.h"
#include "standins/ads/test_ad_screens.h"
#include "standins/attribution_stand_in.h"
#include "standins/logger_stand_in.h"
#include "standins/social_stand_in.h"

namespace nuvora {
namespace {

class AdControllerTest : public AdTest {
protected:
    // Registers the services but does not start the ads, so that a test can first change the
    // mediation's behaviour or take the server down.
    void SetUp() override {
        MountContent();
        Host::Provide<AttributionService>(adjust);
        Host::Provide<FirebaseAnalytics>(firebase);
        Host::Provide<Mintegral>(mintegral);
        Host::Provide<LoggerLibrary>(logger);
        Host::Provide<SocialService>(facebook);
        facebook->Initialize({});
    }

    void Start() {
        ads.Init({{"local", 0}}, {}, "banner-bottom", kEndpoint, kSecret, "key", aesKey);
        // Gives the pools time to fill; the first test counts the loaded videos straight
        // afterwards.
        RunSeconds(2);
    }
    void AskForVideo() {
        AdShowController::TryToShowRewardAd(
            "spin", [this] { answers.push_back("reward"); }, [this] { answers.push_back("none"); });
    }
    void AskForInterstitial() {
        AdShowController::TryToShowInterstitialAd([this](bool seen) { answers.push_back(seen ? "seen" : "unseen"); },
                                                  "level_complete");
    }
    void AwaitAd() {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(RunUntil([this] { return mediation->CurrentAd().has_value(); }));
        RunFrames(2);
    }
    static bool IsBlocked() { return static_cast<bool>(Scene::Root().Find("NuvoraLoadingView")); }

    /// The data of the journal's entries of that name which contain the text.
    static Lines Entries(const Journal& journal, std::string_view name, std::string_view text = "") {
        Lines found;
        for (const Journal::Entry& entry : journal.Entries())
            if (entry.name == name && Contains(entry.data, text)) found.push_back(entry.data);
        return found;
    }

    AdRewardController& ads = AdRewardController::Instance();
    const std::shared_ptr<AttributionStandIn> adjust = std::make_shared<AttributionStandIn>();
    const std::shared_ptr<FirebaseStandIn> firebase = std::make_shared<FirebaseStandIn>();
    const std::shared_ptr<MintegralStandIn> mintegral = std::make_shared<MintegralStandIn>();
    const std::shared_ptr<LoggerStandIn> logger = std::make_shared<LoggerStandIn>();
    const std::shared_ptr<SocialStandIn> facebook = std::make_shared<SocialStandIn>();
    Lines answers;
};

TEST_F(AdControllerTest, AWatchedVideoRewardsOnceAndEveryServiceHearsOfIt) {
    Start();
    const int loaded = ads.VideoCacheCount();
    AskForVideo();
    EXPECT_TRUE(IsBlocked());
    AwaitAd();
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(ads.IsVideoShow());
    // The video on show has left the pool.
    EXPECT_EQ(ads.VideoCacheCount(), loaded - 1);
    // Game time stands still behind the ad, while RunSeconds still carries the ad to its end.
    EXPECT_EQ(Time::Delta(), 0);
    RunSeconds(MediationStandIn::kRewardedSeconds + 2);

    EXPECT_EQ(answers, Lines{"reward"});
    EXPECT_FALSE(ads.IsVideoShow());
    EXPECT_GT(Time::Delta(), 0);
    EXPECT_EQ(BehaviorTrackerUtil::Instance().data.videoTimesLife, 1);
    EXPECT_EQ(Entries(adjust->Calls(), "TrackAdRevenue", "schema_version").size(), 1u);
    // Compares the whole text, so the order of the members counts as well.
    EXPECT_EQ(Entries(firebase->Calls(), "ad_impression"),
              Lines{R"({"ad_platform":"AppLovin","ad_source":"TestNetwork","ad_unit_name":"rewarded-us-open",)"
                    R"("ad_format":"Rewarded","value":0.018,"currency":"USD"})"});
    EXPECT_EQ(Entries(facebook->Calls(), "AdImpression").size(), 1u);
    EXPECT_EQ(Entries(logger->Events(), "ad_impression", "Rewarded").size(), 1u);
    EXPECT_EQ(Entries(mintegral->Calls(), "TrackCustom", "rewarded-us-open").size(), 1u);
}

TEST_F(AdControllerTest, EveryWayOfGettingNoRewardIsAnsweredOnceAndUnblocksTheGame) {
    // The order matters, as the mishaps share one pool and their settings add up: the last one
    // sets nothing and relies on the pool that the third has emptied.
    const Action mishaps[] = {
        [&] { AskForVideo(), AwaitAd(), mediation->CloseAd(); },
        [&] { mediation->DefaultBehaviour().failsToDisplay = true, AskForVideo(); },
        // The pool still believes in ads that the service has dropped, and after that has none.
        [&] { mediation->DefaultBehaviour().fill = Fill::No, AskForVideo(); },
        [&] { AskForVideo(); },
    };
    Start();
    for (const Action& mishap : mishaps) {
        answers.clear();
        mishap();
        RunSeconds(1.5);
        // The loop variable refers into the array, so the difference is the mishap's index, such
        // as 2 for the third.
        EXPECT_EQ(answers, Lines{"none"}) << "mishap " << &mishap - mishaps;
        EXPECT_FALSE(IsBlocked());
        EXPECT_FALSE(ads.IsVideoShow());
    }
    // Just one of the four requests finds the pool empty from the outset; the others fail later on
    // their way.
    EXPECT_EQ(Entries(logger->Events(), "should_show_ads", R"("reason":"no_ads")").size(), 1u);

    mediation->DefaultBehaviour() = {};
    // With the default behaviour back, videos must become ready again without another Init.
    EXPECT_TRUE(RunUntil(AdShowController::IsVideoReady, 35));
}

TEST_F(AdControllerTest, ARewardJustAfterTheCloseStillCounts) {
    mediation->DefaultBehaviour().rewardsAfterClose = true;
    Start();
    AskForVideo();
    AwaitAd();
    mediation->FinishAd();
    RunSeconds(3);
    // A single "reward" also proves that the close did not answer "none" first.
    EXPECT_EQ(answers, Lines{"reward"});
}

TEST_F(AdControllerTest, AnAbandonedVideoDoesNotFailTheNextRequest) {
    Start();
    AskForVideo();
    AwaitAd();
    mediation->CloseAd();
    // So short a pause that the first request may still be waiting for a late reward; settling it
    // must not end the second one.
    RunSeconds(0.2);
    AskForVideo();
    RunSeconds(MediationStandIn::kRewardedSeconds + 2);
    EXPECT_EQ(answers, (Lines{"none", "reward"}));
}

TEST_F(AdControllerTest, AnAnswerMayAskForTheNextAd) {
    Start();
    // The answer ignores its flag and asks for an interstitial from within the callback, before
    // the controller has returned from the video.
    ads.ShowVideo("spin", [this](bool) { AskForInterstitial(); });
    RunSeconds(MediationStandIn::kRewardedSeconds + 2);
    // By now the video is over and the interstitial is showing, so IsVideoShow covers both kinds.
    EXPECT_TRUE(ads.IsVideoShow());
    RunSeconds(MediationStandIn::kInterstitialSeconds);
    EXPECT_EQ(answers, Lines{"seen"});
    EXPECT_EQ(AdShowController::WatchedInterstitialAdCount(), 1);
}

TEST_F(AdControllerTest, TwoRequestsAtOnceLeaveNoOverlayBehind) {
    Start();
    AskForVideo();
    AskForVideo();
    RunSeconds(MediationStandIn::kRewardedSeconds + 5);
    EXPECT_FALSE(IsBlocked());
    // Which answers come is left open; only their number is fixed.
    EXPECT_EQ(answers.size(), 2u) << "each request is answered once";
}

TEST_F(AdControllerTest, AnInterstitialThatFailsToDisplayIsNotCounted) {
    mediation->DefaultBehaviour().failsToDisplay = true;
    Start();
    AskForInterstitial();
    RunSeconds(1);
    EXPECT_EQ(answers, Lines{"unseen"});
    EXPECT_EQ(AdShowController::WatchedInterstitialAdCount(), 0);
}

TEST_F(AdControllerTest, InterstitialsKeepToTheirLevelAndTheirCooldowns) {
    const MiscConfig& config = RemoteConfigCache::Live().misc_config;
    // `shown` is captured by reference, so the ad must be over before this returns. It stays false
    // both when the ad is unseen and when no answer comes.
    const auto isShown = [this] {
        bool shown = false;
        GamePlayController::Instance().TryToShowInterstitial([&](bool seen) { shown = seen; }, "level_complete");
        RunSeconds(MediationStandIn::kInterstitialSeconds + 1);
        return shown;
    };
    Start();
    // The index counts from 0 and the configured level from 1: for level 10, index 8 is level 9
    // and still too early, and index 9 is level 10.
    PlayerDataController::Instance().SetCurLevelIndex(config.show_interstitial_level - 2);
    EXPECT_FALSE(isShown());
    PlayerDataController::Instance().SetCurLevelIndex(config.show_interstitial_level - 1);
    EXPECT_TRUE(isShown());
    // Asked again at once, the same level is refused by the cooldown.
    EXPECT_FALSE(isShown());
    WallClock::Advance(config.show_interstitial_cd);

    // The interstitial's own cooldown has passed by now, so the refusal that follows comes from
    // the video just watched.
    AskForVideo();
    RunSeconds(MediationStandIn::kRewardedSeconds + 1);
    EXPECT_FALSE(isShown());
    WallClock::Advance(config.video_interstitial_cd);
    EXPECT_TRUE(isShown());
}

TEST_F(AdControllerTest, TheBannerFollowsTheRemoteSwitch) {
    Start();
    EXPECT_FALSE(mediation->IsBannerVisible());
    ads.DisplayBanner();
    EXPECT_TRUE(mediation->IsBannerVisible());
    ads.HideBanner();

    // Changes a copy and hands it over through ReloadConfig, as Live() is only read.
    RemoteConfig config = RemoteConfigCache::Live();
    config.misc_config.show_banner = false;
    RemoteConfigCache::Instance().ReloadConfig(config);
    // The banner was hidden above, so this shows that the call itself respects the switch.
    ads.DisplayBanner();
    EXPECT_FALSE(mediation->IsBannerVisible());
}

TEST_F(AdControllerTest, TheConsentFormRecordsItsAnswerAndCloses) {
    const TestAdScreens screens(mediation);
    Start();
    // A refusal is an answer and not an error, so the callback is expected to get none and to note
    // "done".
    mediation->ShowConsentFormForExistingUser(
        [this](const auto& error) { answers.push_back(error ? error->message : "done"); });
    Scene::Root().Find("BtnRefuse")->Get<Button>()->Clicked.Raise();
    RunFrames(2);
    EXPECT_EQ(answers, Lines{"done"});
    EXPECT_FALSE(mediation->HasUserConsent());
    EXPECT_FALSE(Scene::Root().Find("ConsentForm"));
}

TEST_F(AdControllerTest, AFailedStartStillReleasesThoseWhoWaitForIt) {
    server->SetDown(true);
    // Without local ad units here and with the server down, there is nothing to build the pools
    // from.
    ads.Init({}, {}, "banner-bottom", kEndpoint, kSecret, "key", aesKey);
    EXPECT_TRUE(RunUntil([this] { return ads.HasMaxInitialized(); }, 1));
    EXPECT_TRUE(Logged("OA AdEngine init failed: Config resolved with empty ad unit pools."));
    // The attribution service must be released even so, and once only.
    EXPECT_EQ(Entries(adjust->Calls(), "EndFirstSessionDelay").size(), 1u);
}

TEST_F(AdControllerTest, TheFlowOfAdsReachesTheTracker) {
    Start();
    // The only 20 in this input ends the ad unit's id, and no base index is given, hence the floor
    // of 20 and the -1 below.
    const auto flow = AdFlowReporter::Translate(
        "callback_accepted",
        {{"type", "load_failed"}, {"format", "REWARDED"}, {"ad_unit_id", "rewarded-us-20"}, {"latency_ms", 40}});
    ASSERT_TRUE(flow);
    EXPECT_FALSE(flow->result);
    EXPECT_EQ(flow->floor, 20);
    EXPECT_EQ(flow->baseIndex, -1);
    EXPECT_EQ(flow->callbackTime, 40);
    // The event's name outweighs its data: a "show_fail" stays a failure although `result` says
    // true.
    EXPECT_FALSE(AdFlowReporter::Translate("show_fail", {{"result", true}})->result);
    EXPECT_FALSE(AdFlowReporter::Translate("max_callback", {}));

    AskForVideo();
    RunSeconds(MediationStandIn::kRewardedSeconds + 1);
    // One entry per floor in rising order, either idle or with the value of its loaded ad.
    EXPECT_EQ(Entries(logger->Events(), "ad_flow_group", "D:idle, 10.0:idle, 20.0:0.018, 40.0:0.018").size(), 1u);
}

}  // namespace
}  // namespace nuvora
