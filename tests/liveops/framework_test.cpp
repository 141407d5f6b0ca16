/*
 * Takes live events through their whole life: opening, locking, counting down, scoring against a
 * server, paying and closing. Most tests open a kind through the controller, move the clock or
 * hand the event a server time, and then read its state. NoneActivity keeps the callbacks of its
 * latest request until the test accepts or refuses it, so each server answer comes at a chosen
 * moment. What was opened is also saved, and several tests read that save back.
 */
#include <fmt/format.h>

#include <climits>
#include <limits>

#include "foundation/config/remote_config_cache.h"
#include "liveops/activity_fixture.h"
#include "liveops/framework/activity_class.h"
#include "liveops/framework/sports_activity_base.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/winstreak/win_streak_activity.h"
#include "platform/time.h"

namespace nuvora {
namespace {

using enum TypeOfActivityStates;
using testing::ElementsAre;

const std::string kLadder = R"({"rewards": [{"goal": 1, "reward": [{"id": 1, "count": 5}]}]})";
// The bands overlap. Rank 2 lies in both and is expected to pay 90, while a rank beyond 3 lies
// only in the first and pays 5.
const std::string kBands = R"({"rewards": [{"upper": 1, "floor": 2147483647, "reward": [{"id": 1, "count": 5}]},
                                           {"upper": 1, "floor": 3, "reward": [{"id": 1, "count": 90}]}]})";

/// A server-scored kind whose server is the test. It borrows the kind that has no class.
class NoneActivity final : public SportsActivityBase {
public:
    static constexpr TypeOfActivity kType = TypeOfActivity::None;

    using SportsActivityBase::JoinActivity;
    using SportsActivityBase::SportsActivityBase;

    // The word "throw" in the event's config makes the opening fail before the base class has set
    // anything up.
    void InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) override {
        if (config.event_info.event_config == "throw") throw std::runtime_error("broken event");
        SportsActivityBase::InitNew(config, duration, levelLimit);
    }

    // Answers the pending request, which must exist, since calling an empty function throws. The
    // callback is taken out before it runs, because it may send the next request, and clearing it
    // afterwards would wipe out that request's callback.
    void Accept(int rank = 0) {
        ActivityPlayerInfoModel snapshot;
        snapshot.rank = rank;
        std::exchange(_accept, {})(snapshot);
    }
    void Refuse(int code) { std::exchange(_refuse, {})(code); }

    // Every request in the order sent, answered or not.
    std::vector<std::string> asked;

private:
    using Answer = std::function<void(const ActivityPlayerInfoModel&)>;

    // Joining brings no snapshot back, so the wrapper drops it. It holds a copy of the callback,
    // which has to outlast this call.
    void HttpJoinActivityInternal(Action success, Fail fail) override {
        Ask(
            "join", [=](auto&) { success(); }, fail);
    }
    void HttpUploadScoreInternal(Action success, Fail fail) override {
        Ask(
            "upload", [=](auto&) { success(); }, fail);
    }
    void HttpFetchLeaderboardInternal(Answer success, Fail fail) override { Ask("fetch", success, fail); }
    // Holds one request at a time: a new one replaces the callbacks of one still unanswered.
    void Ask(const std::string& what, Answer accept, Fail refuse) {
        asked.push_back(what);
        _accept = std::move(accept);
        _refuse = std::move(refuse);
    }

    Answer _accept;
    Fail _refuse;
};

NV_REGISTER_ACTIVITY(NoneActivity)

class Activities : public ActivityTest {
protected:
    // The jump alone runs no frames. The 1.1 seconds after it give whatever ticks once a second a
    // chance to see the new time.
    static void Skip(double seconds) {
        Time::Skip(seconds);
        RunSeconds(1.1);
    }

    // Replaces the list of switches in the live config and leaves the rest as it was. The frames
    // let the openings and closings that the check starts run through.
    static void Check(std::vector<SingleActivityConfig> switches) {
        RemoteConfig config = RemoteConfigCache::Live();
        config.activity_config.activity_list = std::move(switches);
        RemoteConfigCache::Instance().ReloadConfig(config);
        Controller().CheckActivity();
        RunFrames(10);
    }

    static std::vector<std::string> OpenKinds() {
        std::vector<std::string> names;
        for (const auto& opened : Controller().OpenedActivities()) names.push_back(opened.second->ActivityName());
        return names;
    }
};

TEST_F(Activities, GoFromLockThroughTheSummaryToTheirEnd) {
    SyncClock();
    // Needs level 11 while the player is at 10, so it opens locked.
    const auto pinata = Open<PinataActivity>(Period(""), 11);
    EXPECT_EQ(pinata->States(), Lock);
    EXPECT_FALSE(Controller().TryGetOpenedActivity(TypeOfActivity::Pinata));
    SetLevel(11);
    Controller().OnBackToHome();
    EXPECT_EQ(pinata->States(), Ongoing);

    // About 103 seconds have passed after this, beyond the 100 of play but within the 20 of the
    // summary.
    Skip(kPlaySeconds + 2);
    EXPECT_EQ(pinata->States(), Deadline);
    Skip(kSummarySeconds);
    EXPECT_EQ(pinata->States(), LocalTimeEnd);

    // The server's clock gives it back the time that it has left.
    pinata->AfterSyncTime(pinata->EndTime() - 10);
    // EndTime is the end of the summary, in seconds, so ten seconds before it the event is in its
    // summary and not in play.
    EXPECT_EQ(pinata->States(), Deadline);
    EXPECT_EQ(pinata->RemainingSeconds(), 10);

    // Nothing brings it back from the server's verdict, not even the countdown that still runs.
    pinata->AfterSyncTime(pinata->EndTime());
    Skip(2);
    EXPECT_EQ(pinata->States(), ReadyToClose);
    Skip(20);
    EXPECT_EQ(pinata->States(), ReadyToClose);
}

TEST_F(Activities, AClosedPeriodStaysClosedAndTheNextStartsFresh) {
    const auto period = Period("");
    // A weak pointer, so that the test does not itself keep the event alive and expiry shows when
    // the controller lets go.
    const std::weak_ptr<PinataActivity> first = Open<PinataActivity>(period);
    Win();
    Controller().CloseActivity(TypeOfActivity::Pinata);
    // Closing does not destroy the event at once, so code that is still running in it can finish.
    // It is gone some frames later.
    EXPECT_FALSE(first.expired());
    RunFrames(3);
    EXPECT_TRUE(first.expired());
    // The save counts in seconds and the period in milliseconds.
    EXPECT_EQ(UserActivityData::Load().lastOpenedActivities.at(TypeOfActivity::Pinata) * 1000,
              period.summary_end_timestamp);

    EXPECT_FALSE(Open<PinataActivity>(period));
    // Event id and period number are the same as before, and only the later end makes this a new
    // period. The win of the first one is not carried over.
    EXPECT_EQ(Open<PinataActivity>(Period("", 2 * kPlaySeconds))->WinStreakProgress(), 0);
}

TEST_F(Activities, AUselessLadderClosesItsEvent) {
    // Raised for each ladder, since a closed period would be refused for its end time whatever its
    // ladder.
    int seconds = kPlaySeconds;
    for (const std::string ladder : {"", "{", "null", "{}", R"({"rewards": []})", R"({"rewards": 3})"}) {
        EXPECT_FALSE(Open<WinStreakActivity>(Period(ladder, ++seconds))) << ladder;
        // May share the end time with the event above, because closed periods are remembered for
        // each kind separately.
        EXPECT_FALSE(Open<NoneActivity>(Period(ladder, seconds))) << ladder;
        EXPECT_TRUE(UserActivityData::Load().openedActivities.empty());
    }
    EXPECT_TRUE(Logged("no reward config!"));
    EXPECT_TRUE(Open<WinStreakActivity>(Period(kLadder, ++seconds)));
}

TEST_F(Activities, TimesFarAheadOrDamagedNeitherWrapNorOverflow) {
    // 2^32 seconds and a little more: cut to an int, that would be over in minutes.
    ActivityInfoResultModel far = Period("");
    far.end_timestamp += (int64_t{1} << 32) * 1000;
    far.summary_end_timestamp += (int64_t{1} << 32) * 1000;
    const auto pinata = Open<PinataActivity>(far);
    ASSERT_TRUE(pinata);
    // The lower 32 bits of the added time are zero, so a cut value would leave just the usual 120
    // seconds.
    EXPECT_GT(pinata->RemainingSeconds(), INT_MAX / 2);
    EXPECT_EQ(pinata->States(), Ongoing);

    // Its play ended at the start of time, and its summary never ends.
    ActivityInfoResultModel damaged = Period(kLadder);
    // Taking a present time from the lowest value would overflow, so such a time has to be bounded
    // before it is used in sums.
    damaged.end_timestamp = std::numeric_limits<int64_t>::min();
    damaged.summary_end_timestamp = std::numeric_limits<int64_t>::max();
    const auto streak = Open<WinStreakActivity>(damaged);
    ASSERT_TRUE(streak);
    EXPECT_GT(streak->RemainingSeconds(), INT_MAX / 2);
}

TEST_F(Activities, SavedEndTimesReadBackEvenWithoutAnEndAndADamagedOneIsReported) {
    constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
    UserActivityData saved;
    saved.openedActivities[TypeOfActivity::TokenLeaderboard] = kNever;
    // Below the lowest accepted value, so it reads back as -1 and is logged. The two good entries
    // beside it are unaffected.
    saved.openedActivities[TypeOfActivity::Pinata] = -5;
    saved.lastOpenedActivities[TypeOfActivity::WinStreak] = 1767225600;
    saved.Save();
    const UserActivityData read = UserActivityData::Load();
    EXPECT_EQ(read.openedActivities.at(TypeOfActivity::TokenLeaderboard), kNever);
    EXPECT_EQ(read.openedActivities.at(TypeOfActivity::Pinata), -1);
    EXPECT_EQ(read.lastOpenedActivities.at(TypeOfActivity::WinStreak), 1767225600);
    EXPECT_TRUE(Logged("is -5, outside -1 to"));
}

TEST_F(Activities, AMomentOfTheReplyBeyondItsRangeIsReportedAndKeepsItsDefault) {
    // Sets the number into the text of the reply, so that it passes through the parser's own range
    // check.
    const auto read = [](const std::string& end) {
        // Has to stay alive during the parse, as the log takes the reply's name from it.
        const json::Origin origin("the reply of the live events");
        return ParseJson<ActivityRequestResultModel>(R"({"events":[{"period":3,"end_timestamp":)" + end + "}]}")
            .events.at(0);
    };
    for (const auto& [end, kept] : {std::pair{"1767225600000", int64_t{1767225600000}},
                                    {"0", 0},
                                    {"-1", 0},
                                    {"9223372036854775807", 0},
                                    {"253402300799001", 0}}) {
        const ActivityInfoResultModel event = read(end);
        EXPECT_EQ(event.end_timestamp, kept) << end;
        EXPECT_EQ(event.period, 3);
        // A report is expected exactly when the value was not kept: "0" stays 0 in silence, while
        // "-1" becomes 0 and is logged.
        EXPECT_EQ(Logged(fmt::format("the reply of the live events: events/end_timestamp is {},", end)),
                  std::to_string(kept) != end)
            << end;
    }
}

TEST_F(Activities, AnOpeningThatThrowsHarmsNoOther) {
    auto broken = Period(kBands);
    // The reward config is a good one, so nothing but the exception can stop this opening.
    broken.event_info.event_config = "throw";
    EXPECT_FALSE(Open<NoneActivity>(broken));
    EXPECT_TRUE(Logged("broken event"));
    EXPECT_TRUE(Open<PinataActivity>(Period("")));
    // A failed opening must not be saved as open.
    EXPECT_FALSE(UserActivityData::Load().openedActivities.contains(TypeOfActivity::None));
}

TEST_F(Activities, SwitchesAllowOnePreviewAtATimeAndCanForceAClose) {
    SdkHelper::Login({});
    ASSERT_TRUE(RunUntil(SdkHelper::IsLogin));
    // The number is the level that unlocks the event. At level 10 both of these are still locked.
    SingleActivityConfig streak{"WinStreak", "win_streak", 20};
    SingleActivityConfig pinata{"Pinata", "pinata", 12};
    pinata.without_foretell = true;
    // None opens: the first may not be shown before its level, the second misspells the kind and
    // the third names an unknown event.
    Check({pinata, {"pinata", "pinata"}, {"WinStreak", "no_such_event"}});
    EXPECT_THAT(OpenKinds(), ElementsAre());

    pinata.without_foretell = false;
    Check({streak, pinata});
    // Both could be previewed, but one preview is allowed. Pinata gets it although WinStreak is
    // listed first.
    EXPECT_THAT(OpenKinds(), ElementsAre("Pinata"));
    // Unlocks Pinata, which then no longer counts as a preview and leaves room for WinStreak.
    SetLevel(12);
    Check({streak, pinata});
    EXPECT_THAT(OpenKinds(), ElementsAre("Pinata", "WinStreak"));

    pinata.force_close = true;
    Check({streak, pinata});
    EXPECT_THAT(OpenKinds(), ElementsAre("WinStreak"));
    EXPECT_EQ(Events("finish_activity").size(), 1u);
}

TEST_F(Activities, AServerScoredRaceJoinsUploadsAndPaysItsFinalRankOnce) {
    const auto race = Open<NoneActivity>(Period(kBands));
    race->AddGotGoal(3, "level");
    // Goals reached before joining do not count.
    EXPECT_EQ(race->CurrentToken(), 0);
    race->JoinActivity();
    // The second call sends nothing while the first is unanswered, as the list of requests below
    // shows.
    race->JoinActivity();
    race->Accept();
    // The join is accepted, but the view waits for the first leaderboard, which was requested in
    // turn.
    EXPECT_FALSE(race->CanShowView());
    race->Accept(40);
    EXPECT_TRUE(race->CanShowView());

    race->AddGotGoal(3, "level");
    // This is 20 seconds into the period, so play goes on and the sync uploads the score.
    race->AfterSyncTime(race->EndTime() - kPlaySeconds);
    EXPECT_EQ(race->GetUploadScoreModel().score, 3);
    // This code makes the race upload again. Once that is accepted, it fetches the leaderboard.
    race->Refuse(70203);
    race->Accept();
    race->Accept(4);
    EXPECT_THAT(race->asked, ElementsAre("join", "fetch", "upload", "upload", "fetch"));
    EXPECT_FALSE(race->CanClaim());

    race->AfterSyncTime(race->EndTime());
    race->Accept(2);
    // The event has ended, but an unclaimed reward keeps it open.
    race->TryCloseActivity();
    ASSERT_TRUE(race->CanClaim());
    EXPECT_FALSE(race->HasBeenClosed());
    race->ClaimReward();
    race->ClaimReward();
    // Rank 2 pays 90, and the second claim adds nothing.
    EXPECT_EQ(Player().Coin(), 90);
    race->TryCloseActivity();
    EXPECT_TRUE(race->HasBeenClosed());

    EXPECT_EQ(race->GetRewardInfo(INT_MAX), (RewardPairs{{1, 5}}));
    EXPECT_TRUE(race->GetRewardInfo(0).empty());
}

TEST_F(Activities, AServerScoredRaceFollowsTheServersCodes) {
    // Each row gives the request that is refused, the code, whether the event closes and which
    // request was sent last. A last request of "join" after a refused upload or fetch means that
    // the race joins anew. Code 70301 does that during play but closes the event once it has
    // ended.
    const struct {
        std::string request;
        int code;
        bool closes;
        std::string lastAsked;
    } cases[] = {
        {"join", 70101, false, "join"},   {"join", 70102, true, "join"},     {"join", 70103, true, "join"},
        {"upload", 70201, false, "join"}, {"upload", 70204, true, "upload"}, {"upload", 500, false, "upload"},
        {"fetch", 70301, false, "join"},  {"fetch", 70304, true, "fetch"},   {"last fetch", 70301, true, "fetch"},
    };
    int seconds = kPlaySeconds;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.request + " " + std::to_string(test.code));
        const auto race = Open<NoneActivity>(Period(kBands, ++seconds));
        if (test.request == "join") race->JoinActivity();
        if (test.request == "upload") race->AfterSyncTime(race->EndTime() - kPlaySeconds);
        if (test.request == "fetch") race->TryToFetchLeaderboardInfo();
        if (test.request == "last fetch") race->AfterSyncTime(race->EndTime());
        race->Refuse(test.code);
        EXPECT_EQ(race->HasBeenClosed(), test.closes);
        EXPECT_EQ(race->asked.back(), test.lastAsked);
        // Only this refusal of a join lets goals count, just as if the join had been accepted.
        EXPECT_EQ(race->CanGetGoal(), test.code == 70101);
        // Makes room for the next case, which opens the same kind with a later end.
        Controller().CloseActivity(NoneActivity::kType);
    }
}

}  // namespace
}  // namespace nuvora
