#include "foundation/core/save_data_helper.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/services_fixture.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// An activity with fixed answers; the season 4 and token 9 come back in the expected texts below.
struct Race final : IActivityTrackingContext {
    std::string ActivityName() const override { return "race"; }
    std::string ActivityId() const override { return "r1"; }
    int ActivitySeason() const override { return 4; }
    int CurrentToken() const override { return 9; }
};

class Analytics : public ServicesTest {
protected:
    static BehaviorTrackerUtil& Tracker() { return BehaviorTrackerUtil::Instance(); }
    // Needs at least one logged event, since it reads the last entry without checking for an empty
    // list.
    static const std::string& Last() { return Logger().Events().Entries().back().data; }

    // Parses the newest event again and joins its member names in the order they were visited, so
    // one comparison covers missing, extra and misplaced keys.
    static std::string KeysOfLast() {
        std::vector<std::string> keys;
        json::ForEachMember(*json::Parse(Last()),
                            [&keys](const std::string& key, const Json&) { keys.push_back(key); });
        return Join(keys, " ");
    }
};

TEST_F(Analytics, TheWireTextIsCompactAscii) {
    using namespace QZLogger;
    EXPECT_EQ(ToWireText(EventParameters{}), "{}");
    EXPECT_EQ(
        ToWireText(EventParameters{{"z", "é\"\n\x7f😀"},
                                   {"f", 0.1f},
                                   {"whole", 12.0f},
                                   {"d", 0.1 + 0.2},
                                   {"none", EventValue()},
                                   {"list", std::vector<EventValue>{true, EventParameters{{"i", -3}}}}}),
        R"({"z":"\u00e9\"\n\u007f\ud83d\ude00","f":0.1,"whole":12,"d":0.30000000000000004,"none":null,"list":[true,{"i":-3}]})");
}

TEST_F(Analytics, EventsCarryTheirKeysInWireOrder) {
    Tracker().OnLaunch();
    EXPECT_EQ(KeysOfLast(), "event_id_life event_id_session group_id push_info");
    EXPECT_THAT(Last(), StartsWith(R"({"event_id_life":1,"event_id_session":1,)"));
    EXPECT_THAT(Last(), EndsWith(R"("push_info":-1})"));

    // No level has been loaded, so there is no difficulty curve; that must not cost the later keys.
    Tracker().LevelFailed(50, 30, "no_space", 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(KeysOfLast(),
              "event_id_life event_id_session video_times_level diff_curve game_time start_times_life "
              "interstitial_times_life video_times_life level_no level_num level_id level_version coins_increase_life "
              "coins_decrease_life current_coins current_hole current_hammer current_toolbox current_lives "
              "life_duration group_id start_times_level user_language local_country_code use_props_times_level "
              "is_no_ads is_low_mem cur_pss sys_available_ram cur_video_cache cur_interstitial_cache "
              "history_video_cache history_interstitial_cache "
              "progress use_time level_use_time end_reason use_props_num clear_box_num video_revive_times revive_times "
              "box_num max_combo_num diff_phase banner_shown_times start_current_ranking_token level_ranking_token "
              "is_streak_multiplier");

    Tracker().BuyIap(true, "", 1.99, "pack", "store", "coins");
    EXPECT_THAT(Last(), EndsWith(R"("prices":1.99,"product_id_num":"pack","scene":"store","type":"coins"})"));
    // Without a stage or progress from the caller, the event still carries both keys, as "0" and
    // 0.
    Tracker().GetCoins("win", 5);
    EXPECT_THAT(Last(), EndsWith(R"("amount":5,"reward_stage":"0","current_progress":0})"));
    // The stage is passed as the number 3 but sent as the text "3", while the progress stays a
    // number.
    Tracker().GetProps("hole", "race", 1, "r1", "race", 4, 3, 0.5f);
    EXPECT_THAT(
        Last(),
        EndsWith(
            R"("amount":1,"activity_id":"r1","activity_name":"race","activity_season":4,"reward_stage":"3","current_progress":0.5})"));
    Tracker().ShowActivityPage("home", "start", Race());
    EXPECT_THAT(Last(),
                EndsWith(R"("activity_name":"race","activity_id":"r1","activity_season":4,"current_progress":9})"));
    // The explicit 0 takes the place of the token: the page event above reported 9 from the same
    // activity.
    Tracker().ClaimActivityReward(2, "claim", Race(), 0);
    EXPECT_THAT(Last(), EndsWith(R"("current_progress":0})"));
}

TEST_F(Analytics, LifetimeCountersSurviveAnEventBeforeLaunch) {
    // The saved count is 40, so the event sent before the launch takes 41 and the launch takes 42.
    // The session count still starts at 1 with the launch, although an event came before it.
    BehaviorTrackerData{.gameTime = 58, .coinsIncreaseLife = 700, .eventIdLife = 40}.Save();
    Tracker().MaxInitResult(true);
    Tracker().OnLaunch();
    EXPECT_THAT(Last(), StartsWith(R"({"event_id_life":42,"event_id_session":1,)"));

    RunSeconds(1.5);
    Tracker().ShowPage("launch", "home");
    // The event gives whole seconds of this session: 1.5 seconds read as 1, and 2.5 as 2 further
    // down. The saved 58 is not part of it.
    EXPECT_THAT(Last(), HasSubstr(R"("game_time":1,)"));
    RunSeconds(1);
    Tracker().ShowPage("launch", "home");
    EXPECT_THAT(Last(), HasSubstr(R"("game_time":2,)"));
    EXPECT_EQ(BehaviorTrackerData::Load().coinsIncreaseLife, 700);
}

TEST_F(Analytics, PlayTimeKeepsCountingPastHalfAYear) {
    // 2^24 seconds, where a single-precision count no longer takes one more.
    constexpr double kHalfYearOfPlay = 16777216;
    BehaviorTrackerData{.gameTime = kHalfYearOfPlay}.Save();
    Tracker().OnLaunch();
    RunSeconds(1.5);
    // A float could hold this sum itself, 16777218. What it would lose are the single seconds on
    // the way, because 16777216 + 1 rounds back to 16777216.
    EXPECT_EQ(BehaviorTrackerData::Load().gameTime, kHalfYearOfPlay + 2);
}

TEST_F(Analytics, EventNumbersHoldAtTheEndOfInt) {
    BehaviorTrackerData{.eventIdLife = INT_MAX}.Save();
    Tracker().OnLaunch();
    // Set after the launch, because the launch starts the session count again. Adding one to
    // INT_MAX would be undefined behaviour, so both counters have to stay where they are.
    Tracker().info.eventIdSession = INT_MAX;
    Tracker().ShowPage("launch", "home");
    EXPECT_THAT(Last(), StartsWith(R"({"event_id_life":2147483647,"event_id_session":2147483647,)"));
}

TEST_F(Analytics, TheGateLetsOnlyASuccessfulLoginThrough) {
    // One of the three statuses logs nothing, which leaves two events.
    for (int status = 0; status < 3; ++status) Tracker().ShowTracking(status);
    EXPECT_EQ(Events("show_tracking").size(), 2u);

    // With this flag off, the request and the failed login are held back and only the successful
    // login is logged, as the third entry. It carries number 5, so the two events held back have
    // still used up 3 and 4.
    SaveDataHelper::Save("B_LogEnable", false);
    Tracker().RequestAtt();
    Tracker().LoginResult(false, "SDKInternalError");
    Tracker().LoginResult(true, "Success");
    EXPECT_EQ(Logger().Events().Entries().size(), 3u);
    EXPECT_THAT(Events("login_result"), ElementsAre(StartsWith(R"({"event_id_life":5,)")));
}

TEST_F(Analytics, TheFirstValueOfAKeyStays) {
    // Begins the event that AddValue then adds to and LogEvent sends.
    Tracker().BuildLaunchBaseData();
    Tracker().AddValue("a", 1);
    Tracker().AddValue("a", 2);
    Tracker().LogEvent("custom");
    EXPECT_THAT(Last(), EndsWith(R"("a":1})"));
    EXPECT_TRUE(Logged("same key"));
}

// The common keys of an event are read one by one, so that a part of the game that is not up yet costs only its own
// and those after it.
TEST_F(Analytics, AValueThatCannotBeReadKeepsTheKeysBeforeIt) {
    Tracker().BuildLaunchBaseData();
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and could not serve as a reading.
    const auto unreadable = []() -> QZLogger::EventValue { throw std::runtime_error("not up yet"); };
    // The readings run in order: a is kept, b throws, and c is never added. The exception reaches
    // the caller, yet the event can still be sent with what it has.
    EXPECT_THROW(Tracker().AddReadings({{"a", [] { return 1; }}, {"b", unreadable}, {"c", [] { return 3; }}}),
                 std::runtime_error);
    Tracker().LogEvent("custom");
    EXPECT_THAT(Last(), EndsWith(R"(,"a":1})"));
}

TEST_F(Analytics, AJournalStaysWithinItsBounds) {
    Journal journal("bounded");
    // This writes over 3.5 million bytes in all. The sum below takes in each file in the journal's
    // folder, so what has been moved out of the current file counts too, and the newest record
    // must still be in the current one.
    for (int i = 0; i < 35; ++i) journal.Record(std::to_string(i), std::string(100'000, 'x'));
    size_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(journal.Path().parent_path()))
        total += file.file_size();
    EXPECT_LE(total, 2 * Journal::kMaxFileBytes);
    EXPECT_TRUE(Contains(Files::Read(journal.Path()).value(), R"("name":"34")"));
}

}  // namespace
}  // namespace nuvora
