/*
 * Drives one ad pool step by step, with no network and no real time. The fixture is the pool's
 * clock, and a fake bridge notes each load and show without answering it; the test plays the
 * answers by calling the pool's handlers. What the pool decides is then read from its snapshot,
 * its telemetry, the bridge's calls and the anomalies. Callbacks lead to the next load at once,
 * while timeouts and recoveries need a tick.
 */
#include <gtest/gtest.h>

#include <set>

#include "ads/pool/adaptive_ad_pool.h"
#include "ads/pool/wire_text.h"
#include "base/strings.h"
#include "recording_telemetry.h"

namespace nuvora::Plexora::Adaptive {
namespace {

using Lines = std::vector<std::string>;

const std::vector<AdUnitConfig> kLadder = {{"D", 0}, {"p1", 1}, {"p2", 2}, {"p4", 4}};

struct Network {
    Lines calls;
    std::set<std::string> ready;
};

struct FakeBridge final : IAdNetworkBridge {
    explicit FakeBridge(Network& network) : network(network) {}
    void LoadAd(const std::string& id) override { network.calls.push_back("load " + id); }
    void ShowAd(const std::string& id, const std::string&, const std::string&) override {
        network.calls.push_back("show " + id);
    }
    bool IsAdReady(const std::string& id) override { return network.ready.contains(id); }
    Network& network;
};

class PoolTest : public ::testing::Test, public IRealtimeClock {
protected:
    void Start(const std::vector<AdUnitConfig>& units = kLadder, int cap = 0) {
        // The telemetry is cleared first because the pool issues its first load while it is built.
        // A load times out after 100 seconds, a show that does not end is reported every 50, and a
        // cap of 0 holds no load back. The clock and the anomalies carry over from an earlier
        // start.
        telemetry.Clear();
        network = {};
        pool = std::make_unique<AdaptiveAdPool>(AdFormat::Rewarded, units, std::make_unique<FakeBridge>(network), *this,
                                                AdaptiveAdPoolSettings{100, 50, cap}, telemetry);
        pool->OnAnomalyDetected.Add(
            nullptr, [this](const std::string& type, const std::string& id) { anomalies.push_back(type + " " + id); });
    }
    /// Ends at rest, with ads in D (1.5), p1 (1) and p2 (2.5), and the base index on p2.
    void StartFilled() {
        // D's 1.5 makes p2 the first rung. Its ad leads on to p4, whose failure turns the pool
        // down to p1, and p1's ad brings it to rest.
        Start();
        Fill("D", 0.0015);
        Fill("p2", 0.0025);
        Fail("p4");
        Fill("p1", 0.001);
    }
    void Fill(const std::string& id, double revenue, const std::string& networkName = "") {
        // The ad must be there before the callback: the pool asks the bridge, and treats a success
        // that the bridge denies as a failed load.
        network.ready.insert(id);
        pool->HandleLoadSuccess(id, revenue, networkName);
    }
    void Fail(const std::string& id) { pool->HandleLoadFailed(id, 204, "no fill"); }
    // A failure can start the next load at once, so this follows the chain until no load is under
    // way.
    void FailEveryLoad() {
        while (const auto id = pool->TakeSnapshot().CurrentLoadingAdUnitId) Fail(*id);
    }
    void TickAt(double time) {
        now = time;
        pool->Tick();
    }

    /// As in "Up 1 | D:0:Loaded p1:1:Idle": phase, base index, and each unit with floor and state.
    std::string State() {
        const PoolSnapshot snapshot = pool->TakeSnapshot();
        std::string text = std::string(EnumName(snapshot.Phase)) + " " + std::to_string(snapshot.BaseIndex) + " |";
        for (const UnitSnapshot& unit : snapshot.Units)
            text += " " + unit.AdUnitId + ":" + RoundTripText(unit.Floor) + ":" + std::string(EnumName(unit.State));
        return text;
    }
    Lines Loads() { return telemetry.Values("load_issued", {"request_seq", "ad_unit_id", "reason"}); }
    Lines Phases() { return telemetry.Values("phase_changed", {"phase", "reason"}); }
    double RealtimeSinceStartup() const override { return now; }

    double now = 0;
    Network network;
    RecordingTelemetry telemetry;
    Lines anomalies;
    std::unique_ptr<AdaptiveAdPool> pool;
};

TEST_F(PoolTest, BuildsItsLadderFromAnyList) {
    // The first unit with floor 0 is the default, and a further one, B, is dropped. With no zero
    // the lowest floor takes that place and counts as 0. Blank ids go, -1 becomes 0, Y keeps 2 and
    // not 9, and equal floors stay in their listed order.
    const std::pair<std::vector<AdUnitConfig>, std::string> cases[] = {
        {{{"A", 0}, {"B", 0}, {"C", 5}}, "Init -1 | A:0:Loading C:5:Idle"},
        {{{"A", 3}, {"B", 1}}, "Init -1 | B:0:Loading A:3:Idle"},
        {{{"Y", 2}, {"X", 2}, {" ", 1}, {"D", -1}, {"Y", 9}}, "Init -1 | D:0:Loading Y:2:Idle X:2:Idle"},
    };
    for (const auto& [units, expected] : cases) {
        Start(units);
        EXPECT_EQ(State(), expected);
    }
    EXPECT_THROW(Start({{" ", 0}}), std::invalid_argument);
}

TEST_F(PoolTest, TheDefaultAdsRevenuePicksTheFirstRung) {
    // The first rung is the lowest floor that is not below the revenue: 0.002 is 2 and picks p2
    // itself, while 2.5 picks p4. Revenue beyond the whole ladder picks the top rung.
    for (const auto& [revenue, rung] : {std::pair{0.0005, "p1"}, {0.002, "p2"}, {0.0025, "p4"}, {0.01, "p4"}}) {
        Start();
        Fill("D", revenue);
        EXPECT_EQ(network.calls.back(), std::string("load ") + rung) << revenue;
    }
}

TEST_F(PoolTest, ClimbsUntilAUnitFailsThenTakesOneAdFromBelow) {
    StartFilled();
    EXPECT_EQ(Loads(), (Lines{"1 D init", "2 p2 load_success", "3 p4 load_success", "4 p1 load_failed"}));
    EXPECT_EQ(Phases(), (Lines{"Up init_default_success", "Down up_fail_above_base", "Idle down_success"}));
    EXPECT_EQ(State(), "Idle 1 | D:0:Loaded p1:1:Loaded p2:2:Loaded p4:4:Failed");
}

TEST_F(PoolTest, ReportsALoadAndAShowInOrder) {
    Start({{"D", 0}, {"p1", 1}});
    Fill("D", 0.001);
    // A revenue of 0 is raised to what the floor implies, 1 per thousand or 0.001. That ties p1
    // with D, and D is the one shown.
    Fill("p1", 0);
    pool->TryShow("spin", "");
    pool->HandleShowCompleted("D", true, std::nullopt);
    EXPECT_EQ(Join(telemetry.Names(), " "),
              "load_issued "
              "callback_guard_pass base_index_changed phase_changed ready_changed callback_accepted load_issued "
              "callback_guard_pass revenue_guard_corrected callback_accepted phase_changed phase_changed "
              "show_attempt round_reset phase_changed show_success load_issued");
    EXPECT_EQ(Phases(),
              (Lines{"Up init_default_success", "Down up_completed", "Idle down_exhausted", "Up shown_default"}));
    EXPECT_EQ(telemetry.Values("callback_accepted", {"ad_unit_id", "revenue"}), (Lines{"D 0.001", "p1 0.001"}));
}

TEST_F(PoolTest, FailuresAtTheBaseLowerIt) {
    Start();
    // 1.5 puts the base on p2, index 1. The failure of p2 lowers it to 0, and that of p1 to -1.
    Fill("D", 0.0015);
    FailEveryLoad();
    EXPECT_EQ(telemetry.Values("base_index_changed", {"base_index", "reason"}),
              (Lines{"1 default_load_success", "0 priced_up_fail_at_base", "-1 priced_down_fail_at_base"}));
    EXPECT_EQ(Phases(), (Lines{"Up init_default_success", "Down up_fail_at_base", "Idle down_exhausted"}));
}

TEST_F(PoolTest, AFailedDefaultUnitFallsBackToTheLowestRungOnce) {
    Start();
    // The limit is exact: nothing happens at 99, and at 100 the load has timed out. The fallback's
    // ad then ends the round without a climb to p2.
    TickAt(99);
    EXPECT_EQ(Loads().size(), 1u);
    TickAt(100);
    Fill("p1", 0.001);
    EXPECT_EQ(Loads(), (Lines{"1 D init", "2 p1 init_fallback"}));
    EXPECT_EQ(State(), "Idle 0 | D:0:Timeout p1:1:Loaded p2:2:Idle p4:4:Idle");

    Start({{"D", 0}});
    Fail("D");
    EXPECT_EQ(Phases(), Lines{"Idle init_no_priced_unit"});
}

TEST_F(PoolTest, StrayCallbacksChangeNothing) {
    // The cap of one keeps p1 from loading after D, so no load is under way when the stray failure
    // of D arrives.
    Start({{"D", 0}, {"p1", 1}}, 1);
    Fill("p1", 1);
    Fail("nobody");
    Fill("D", 0.001);
    const std::string before = State();
    Fail("D");
    pool->HandleShowCompleted("D", true, std::nullopt);
    pool->HandleShowCompleted("nobody", true, std::nullopt);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(anomalies, (Lines{"stale_or_parallel_callback p1", "ghost_load_callback nobody", "no_loading_callback D",
                                "unexpected_show_callback D", "ghost_show_callback nobody"}));
    EXPECT_EQ(telemetry.Values("schedule_skip", {"skip_reason"}), Lines{"cache_cap"});
}

TEST_F(PoolTest, ALoadThatTheServiceDoesNotConfirmHasFailed) {
    Start();
    pool->HandleLoadSuccess("D", 0.001);
    EXPECT_EQ(telemetry.Values("callback_accepted", {"type", "error_code", "error"}),
              Lines{"load_failed -1 max_load_desync"});
    EXPECT_FALSE(pool->IsReady());
}

TEST_F(PoolTest, ShowsTheBestAdThatIsReallyThere) {
    StartFilled();
    // On record p2 is best with 2.5. D comes next with 1.5, ahead of p1 with 1, since revenue
    // decides and not the floor.
    network.ready.erase("p2");
    EXPECT_TRUE(pool->TryShow("spin", ""));
    EXPECT_EQ(network.calls.back(), "show D");
    EXPECT_EQ(anomalies, Lines{"cache_desync p2"});

    // The default unit comes back cheaper, but dearer ads are still in hand.
    pool->HandleShowCompleted("D", true, std::nullopt);
    // By itself 0.1 would pick p1. The base stays on p2, whose ad was lost, and p2 is loaded
    // again.
    Fill("D", 0.0001);
    EXPECT_EQ(State(), "Up 1 | D:0:Loaded p1:1:Loaded p2:2:Loading p4:4:Idle");

    network.ready.clear();
    EXPECT_FALSE(pool->TryShow("spin", ""));
    EXPECT_FALSE(pool->IsReady());
}

TEST_F(PoolTest, AShowBlocksLoadsAndIsReportedOnceAnInterval) {
    Start();
    Fill("D", 0.001);
    pool->TryShow("spin", "");
    Fail("p1");
    // Reports come at 50 and at 100 and not in between. The failed show uses up its ad as well, so
    // D is loaded anew once it ends.
    for (const double time : {49, 50, 99, 100}) TickAt(time);
    EXPECT_EQ(anomalies, (Lines{"show_timeout D", "show_timeout D"}));
    EXPECT_EQ(telemetry.Values("schedule_skip", {"skip_reason"}), Lines{"any_showing"});
    pool->HandleShowCompleted("D", false, std::nullopt);
    EXPECT_EQ(telemetry.Values("show_fail", {"error"}), Lines{"unknown"});
    EXPECT_EQ(Loads().back(), "3 D shown_default");
}

TEST_F(PoolTest, AdsGoStale) {
    for (const auto& [name, lifetime] : {std::pair{"AdMob", 3600}, {"other", 14400}}) {
        // The clock goes back before the load, since an ad's age counts from there. An AdMob ad
        // lasts one hour and the other four, and at exactly that age it is gone.
        now = 0;
        Start({{"D", 0}});
        Fill("D", 0.001, name);
        now = lifetime - 1;
        EXPECT_TRUE(pool->IsReady()) << name;
        now = lifetime;
        EXPECT_FALSE(pool->TryShow("spin", "")) << name;
    }
}

TEST_F(PoolTest, AStalledPoolBacksOffUntilAnAdComes) {
    Start();
    FailEveryLoad();
    std::vector<int> recoveries;
    for (int second = 0; second <= 2130; ++second) {
        TickAt(second);
        if (pool->Phase() != PoolPhase::Idle) recoveries.push_back(second);
        // The load of the last second is left open, so that the ad below can answer it and clear
        // the count of failed rounds.
        if (second < 2130) FailEveryLoad();
    }
    // The first recovery comes at once. The waits after it are 30, 60, 120, 240 and 480 seconds,
    // and from then on 600.
    EXPECT_EQ(recoveries, (std::vector{0, 30, 90, 210, 450, 930, 1530, 2130}));
    Fill("D", 0.001);
    EXPECT_EQ(pool->TakeSnapshot().ConsecutiveFailedRounds, 0);
}

TEST_F(PoolTest, PatchesKeepWhatSurvives) {
    // An empty patch changes nothing. With no zero in the list D stays the default and its 7 is
    // not used. The base follows p2 to its new place, or falls to the next lower rung when p2
    // goes. A new default loads without leaving Idle, while a new rung above the base reopens the
    // climb; of p3's two floors the lower one counts.
    const std::pair<std::vector<AdUnitConfig>, std::string> cases[] = {
        {{}, "Idle 1 | D:0:Loaded p1:1:Loaded p2:2:Loaded p4:4:Failed"},
        {{{"p1", 3}, {"p2", 9}, {"p4", 4}, {"D", 7}}, "Idle 2 | D:0:Loaded p1:3:Loaded p4:4:Failed p2:9:Loaded"},
        {{{"D", 0}, {"p1", 1}, {"p4", 4}}, "Idle 0 | D:0:Loaded p1:1:Loaded p4:4:Failed"},
        {{{"D", 0}, {"p4", 4}}, "Idle -1 | D:0:Loaded p4:4:Failed"},
        {{{"p2", 0}, {"D", 1.5}, {"p1", 0}}, "Idle 1 | p2:0:Loaded p1:1:Loaded D:1.5:Loaded"},
        {{{"E", 0}, {"p2", 2}}, "Idle 0 | E:0:Loading p2:2:Loaded"},
        {{{"D", 0}, {"p2", 2}, {"p3", 8}, {"p3", 3}}, "Up 0 | D:0:Loaded p2:2:Loaded p3:3:Loading"},
    };
    for (const auto& [patch, expected] : cases) {
        StartFilled();
        pool->PatchConfig(patch);
        EXPECT_EQ(State(), expected);
    }
}

TEST_F(PoolTest, AUnitDroppedWhileShowingLeavesWhenItsShowEnds) {
    StartFilled();
    pool->TryShow("spin", "");
    // p2 has the best ad, so it is the unit on show that this patch drops. It must stay known
    // until its completion has been handled.
    pool->PatchConfig({{"D", 0}, {"p1", 1}});
    EXPECT_TRUE(pool->HandlesAdUnit("p2"));
    pool->HandleShowCompleted("p2", true, std::nullopt);
    EXPECT_FALSE(pool->HandlesAdUnit("p2"));
    EXPECT_EQ(State(), "Idle 0 | D:0:Loaded p1:1:Loaded");
}

TEST_F(PoolTest, AUnitThatASecondPatchNamesAgainStays) {
    for (const char* showing : {"p2", "D"}) {
        for (const double floor : {0.0, 3.0}) {
            StartFilled();
            // With one ad ready the pool has to show this unit, whatever the others would bring.
            network.ready = {showing};
            pool->TryShow("spin", "");
            pool->PatchConfig({{"E", 0}, {"p1", 1}});
            pool->PatchConfig({{showing, floor}, {"p1", 1}, {"p9", 9}});
            pool->HandleShowCompleted(showing, true, std::nullopt);
            // With floor 0 the unit leads the list as the default; with floor 3 it comes third,
            // ahead of p9.
            const UnitSnapshot unit = pool->TakeSnapshot().Units.at(floor > 0 ? 2 : 0);
            EXPECT_EQ(unit.AdUnitId, showing);
            EXPECT_EQ(unit.Floor, floor);
        }
    }
}

TEST_F(PoolTest, RecoversWhenAPatchRemovesTheFallbackLoad) {
    Start();
    Fail("D");
    // D's failure has put the fallback load on p1, and this patch removes p1. The pool goes idle,
    // and the next tick starts again with D instead of waiting for a load that is gone.
    pool->PatchConfig({{"D", 0}, {"p2", 2}});
    EXPECT_EQ(Phases(), Lines{"Idle init_fallback_failed"});
    TickAt(1);
    EXPECT_EQ(Loads().back(), "3 D idle_stall_recovery");
}

TEST(PoolSnapshotTest, IsWrittenAsTheReceiverExpects) {
    // The showing id is taken from the unit whose state is Showing. Quotes and backslashes in ids
    // are escaped, and 0.00001 is written as 1E-05.
    const PoolSnapshot snapshot{AdFormat::Rewarded,
                                PoolPhase::Up,
                                0,
                                std::nullopt,
                                0,
                                {{"u1", true}, {R"(a"\)", false, 2.5, UnitState::Showing, 0.00001, true}}};
    EXPECT_EQ(
        SerializeSnapshot(snapshot, "u1"),
        R"({"schema_version":2,"format":"Rewarded","phase":"Up","base_index":0,"paid_unit_id":"u1",)"
        R"("showing_unit_id":"a\"\\","units":[)"
        R"({"ad_unit_id":"u1","is_default":true,"state":"Idle","floor":0,"revenue":0,"has_cache":false},)"
        R"({"ad_unit_id":"a\"\\","is_default":false,"state":"Showing","floor":2.5,"revenue":1E-05,"has_cache":true}]})");
}

}  // namespace
}  // namespace nuvora::Plexora::Adaptive
