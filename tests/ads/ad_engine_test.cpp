#include <future>
#include <thread>

#include "ad_test.h"
#include "ads/facade/max_adaptive_plugin.h"
#include "ads/pool/max_adaptive_plugin.h"
#include "ads/pool/max_adaptive_runtime_driver.h"
#include "engine/engine.h"
#include "platform/main_thread.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"
#include "standins/server/server_state.h"

namespace nuvora {
namespace {

using namespace Orvanta::AdEngine;
namespace Core = Plexora::Adaptive;
using Callback = Mediation::Callback;
using Format = Mediation::Format;

class AdEngineTest : public AdTest {
protected:
    // Readiness, errors and config sources share one list, so their order is tested too: a good
    // start reads "ready" and then "country".
    AdEngineTest() {
        engine.OnInitialized.Add(&owner,
                                 [this](bool ok, const std::string& error) { events.push_back(ok ? "ready" : error); });
        engine.OnConfigUpdated.Add(&owner, [this](const std::string& source) { events.push_back(source); });
        engine.OnAdRevenuePaid.Add(&owner, [this](const AdRevenueInfo& info) { paid.push_back(info); });
        engine.OnTelemetryEvent.Add(&owner, [] { EXPECT_TRUE(MainThread::IsCurrent()); });
    }

    // The two seconds let the config arrive and the pools fill. By default the local units are one
    // rewarded unit and no interstitial, which decides the pools that exist when neither server
    // nor cache has an answer.
    void Start(const std::vector<FallbackAdUnit>& local = {{"local", 0}}, const std::string& secret = kSecret) {
        engine.Initialize(kEndpoint, secret, {{"key", aesKey}}, local, {});
        RunSeconds(2);
    }
    /// Only the core can start over once it runs.
    void Restart() {
        events.clear();
        Core::MaxAdaptivePlugin::Instance().Initialize(kEndpoint, kSecret, {{"key", aesKey}}, {{"local", 0}}, {});
        RunSeconds(2);
    }
    std::string DefaultUnit() { return engine.GetPool(AdFormat::Rewarded)->TakeSnapshot().Units.front().AdUnitId; }
    void WatchVideo() {
        ASSERT_TRUE(engine.TryShow(AdFormat::Rewarded, "spin"));
        RunSeconds(MediationStandIn::kRewardedSeconds + 1);
    }

    MaxAdaptivePlugin& engine = MaxAdaptivePlugin::Instance();
    Object owner;
    Lines events;
    std::vector<AdRevenueInfo> paid;
};

TEST_F(AdEngineTest, UsesTheCountrysUnitsThenTheCachedOnesThenItsOwn) {
    Start();
    EXPECT_EQ(events, (Lines{"ready", "country"}));
    EXPECT_EQ(DefaultUnit(), "rewarded-us-open");
    EXPECT_TRUE(engine.IsReady(AdFormat::Interstitial));
    EXPECT_TRUE(
        mediation->ExtraParameters().at("disable_b2b_ad_unit_ids").starts_with("rewarded-us-open,rewarded-us-10,"));
    EXPECT_EQ(engine.VerifyIntegration().ToString(), "IntegrationReport: VALID\nNo issues detected.");

    // With the server down, the units of the first start come back from the cache. That lives in
    // the preferences, so once those are deleted the local units are what is left.
    server->SetDown(true);
    Restart();
    EXPECT_EQ(events, (Lines{"ready", "cache"}));
    EXPECT_EQ(DefaultUnit(), "rewarded-us-open");

    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(events, (Lines{"ready", "local"}));
    EXPECT_TRUE(engine.IsReady(AdFormat::Rewarded));
    EXPECT_FALSE(engine.GetPool(AdFormat::Interstitial));
    EXPECT_FALSE(engine.TryShow(AdFormat::Interstitial, ""));
}

TEST_F(AdEngineTest, ACountryWithoutAFileGetsTheDefaultOne) {
    Settings::Set("standins.mediation.country", "NZ");
    // Without local units the pools must come from the server's default file. That source raises
    // no config event, so the list stays at "ready".
    Start({});
    EXPECT_EQ(events, Lines{"ready"});
    EXPECT_EQ(DefaultUnit(), "rewarded-open");
}

TEST_F(AdEngineTest, AStartAfterAFailedOneCountsRevenueOnce) {
    // The wrong secret gets a 401, and with no local units the pools stay empty: the start fails
    // and may be repeated. Had it left a subscription behind, the one impression would be counted
    // twice.
    Start({}, "not the secret");
    EXPECT_TRUE(Logged("status=401"));
    EXPECT_EQ(events, Lines{"Config resolved with empty ad unit pools."});
    Start();
    WatchVideo();
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(AdEngineTest, APaidImpressionCarriesItsPoolsState) {
    mediation->BehaviourOf("rewarded-us-20").revenue = 0.03;
    Start();
    mediation->OnReport.Raise({Format::Rewarded, Callback::RevenuePaid, "stranger"});
    mediation->OnReport.Raise({Format::Banner, Callback::RevenuePaid, "banner"});
    ASSERT_TRUE(engine.TryShow(AdFormat::Rewarded, "spin"));
    // No time passes between the show and this report, so the snapshot still names the unit as
    // showing. The banner has no pool, hence its -1 and empty snapshot.
    mediation->OnReport.Raise({Format::Rewarded, Callback::RevenuePaid, "rewarded-us-20"});

    ASSERT_EQ(paid.size(), 3u);
    EXPECT_TRUE(Logged("[MaxAdaptive] revenue_orphan {format=Rewarded, ad_unit_id=stranger}"));
    EXPECT_EQ(paid[0].BaseIndex, 2);
    EXPECT_FALSE(Logged("revenue_orphan {format=Banner"));
    EXPECT_EQ(paid[1].BaseIndex, -1);
    EXPECT_EQ(paid[1].AdPoolSnapshot, "");
    EXPECT_EQ(paid[2].Floor, 20);
    EXPECT_EQ(paid[2].Placement, "spin");
    EXPECT_NE(paid[2].AdPoolSnapshot.find(R"("showing_unit_id":"rewarded-us-20")"), std::string::npos);
}

TEST_F(AdEngineTest, CountsAnomaliesForItsSelfCheck) {
    EXPECT_EQ(engine.VerifyIntegration().Errors.size(), 4u);
    mediation->DefaultBehaviour().fill = Fill::Silent;
    Start();
    mediation->OnReport.Raise({Format::Rewarded, Callback::Loaded, "rewarded-us-open"});
    mediation->OnReport.Raise({Format::Rewarded, Callback::LoadFailed, "rewarded-us-10"});
    engine.CreateBanner("unexpected", BannerPosition::BottomLeft);
    EXPECT_TRUE(Logged("ad_unit_id=rewarded-us-open, error_code=-1, error=ground_truth_desync"));
    EXPECT_TRUE(
        Logged("source=rewarded, callback=load_failed, format=Rewarded, ad_unit_id=rewarded-us-10, error_code=-1"));
    EXPECT_EQ(mediation->BannerPosition(), Mediation::ViewPosition::BottomLeft);
    EXPECT_EQ(engine.VerifyIntegration().ToString(),
              "IntegrationReport: VALID\nWarnings:\n - 1x banner_id_mismatch\n - 1x max_load_desync");
}

TEST_F(AdEngineTest, RefreshesOnceACooldownAndPatchesItsPoolsInPlace) {
    engine.SetRefreshCooldown(600);
    Start();
    const auto pool = engine.GetPool(AdFormat::Rewarded);
    std::filesystem::create_directories(home / "ad_units");
    Files::Write(home / "ad_units/US.json", R"({"ad_units":{"rewarded":{"fresh":0}}})");
    // 590 seconds stay below the cooldown of 600, and the next 10 reach it. The pool was taken
    // before the refresh and yet shows the fresh unit, so it was patched and not replaced.
    WallClock::Advance(590);
    RunSeconds(1);
    EXPECT_EQ(DefaultUnit(), "rewarded-us-open");
    WallClock::Advance(10);
    RunSeconds(1);
    EXPECT_EQ(pool->TakeSnapshot().Units.front().AdUnitId, "fresh");

    // This call starts a fetch, the forced one joins it and gets the same task, and the third gets
    // a finished task at once. Together they add a single "country" to the events.
    const auto task = engine.RefreshConfigIfNeeded();
    EXPECT_FALSE(task->IsCompleted());
    EXPECT_EQ(engine.ForceRefreshConfig(), task);
    EXPECT_TRUE(engine.RefreshConfigIfNeeded()->IsCompleted());
    RunSeconds(1);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(events, (Lines{"ready", "country", "country", "country"}));
}

TEST_F(AdEngineTest, RefusesMisuse) {
    EXPECT_THROW(engine.IsReady(AdFormat::Banner), std::invalid_argument);
    EXPECT_THROW(engine.GetPool(AdFormat{}), ArgumentError);
    EXPECT_THROW(engine.CreateBanner("id", static_cast<BannerPosition>(8)), ArgumentError);
    EXPECT_THROW(engine.Initialize(" ", kSecret, {{"key", aesKey}}, {}, {}), std::invalid_argument);
    EXPECT_THROW(Core::MaxAdaptivePlugin::Instance().SetPlatformOverride("windows"), ArgumentError);
    Start();
    EXPECT_THROW(engine.SetLoadingTimeout(5), std::logic_error);
    EXPECT_THROW(Start(), std::logic_error);
    WatchVideo();
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(AdEngineTest, QuitsWhileTheServerIsStillThinking) {
    Start();
    // The promises come before the thread so that they outlive it. The thread joins when the test
    // ends, so nothing may return early before release is set, or the join would wait forever.
    std::promise<void> stalled, release;
    const std::jthread staller([&] {
        server->Administer([&](ServerState&) {
            stalled.set_value();
            release.get_future().wait();
        });
    });
    stalled.get_future().wait();
    const auto task = engine.ForceRefreshConfig();
    EXPECT_TRUE(Http::IsBusy());
    Engine::Shutdown();
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_FALSE(task->IsCompleted());
    EXPECT_FALSE(engine.IsReady(AdFormat::Rewarded));
    release.set_value();
}

TEST_F(AdEngineTest, TheDriverRunsAllThatIsPostedBeforeItsTick) {
    auto& driver = Core::MaxAdaptiveRuntimeDriver::Instance();
    driver.OnTick.Add(&owner, [&] { events.push_back("tick"); });
    // A post made from inside a step still runs before the tick, behind what was already queued,
    // and the step that throws does not stop the others. The join has all three queued before the
    // frame runs.
    std::jthread([&, queue = driver.Queue()] {
        queue->Post([&] { driver.Post([&] { events.push_back("posted meanwhile"); }); });
        queue->Post([] { throw std::runtime_error("a broken step"); });
        queue->Post([&] { events.push_back("last"); });
    }).join();
    RunFrames();
    EXPECT_EQ(events, (Lines{"last", "posted meanwhile", "tick"}));
    EXPECT_TRUE(Logged("a broken step"));
}

}  // namespace
}  // namespace nuvora
