/*
 * Exercises the base utilities one by one: singletons, the event bus, timers, time texts, CSV
 * reading, random draws, curves, user groups and checksums. Timer tests advance engine time and
 * read the outcome from counters or strings that the callbacks change. Several tests go on from
 * the state that an earlier step in the same test left, such as a cancelled timer or a saved
 * group, so the order of their steps matters.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <sstream>

#include "foundation/core/bezier_utils.h"
#include "foundation/core/csv_loader.h"
#include "foundation/core/event_util.h"
#include "foundation/core/random_utils.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/singleton_holder.h"
#include "foundation/core/time_utils.h"
#include "foundation/core/timer_manager.h"
#include "foundation/core/user_group_controller.h"
#include "foundation/resources/verifier.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using testing::ElementsAre;

using SingletonTest = EngineTest;
using TimerTest = EngineTest;
using UtilityTest = EngineTest;

// A singleton whose Init asks for its own instance and then throws, which covers re-entry and
// failure at once.
class Fragile final : public Singleton<Fragile> {
public:
    int inits = 0;
    Fragile* seenFromInit = nullptr;

private:
    void Init() override {
        ++inits;
        // The instance must already be published here, or this call would start Init again.
        seenFromInit = &Instance();
        throw std::runtime_error("no luck");
    }
};

TEST_F(SingletonTest, InitRunsOnceAndSeesItsOwnInstanceEvenIfItThrows) {
    EXPECT_THROW(Fragile::Instance(), std::runtime_error);
    // The first access passed the exception on, yet the instance stays. Later accesses return it
    // without a second try, hence one init.
    EXPECT_EQ(Fragile::Instance().seenFromInit, &Fragile::Instance());
    EXPECT_EQ(Fragile::Instance().inits, 1);
}

TEST_F(SingletonTest, APlacedComponentIsTheInstanceUntilItGoesAndADuplicateRemovesItself) {
    const Ref<Node> placed = Build("node Placed\n  TimerManager");
    const Ref<Node> second = Build("node Second\n  TimerManager");
    RunFrames();
    EXPECT_EQ(&TimerManager::Instance().GetNode(), placed.Get());
    // The duplicate removes its component and leaves its node alone, so the node can still be
    // asked for it.
    EXPECT_FALSE(second->Get<TimerManager>());

    DestroyNow(placed);
    // With the placed one gone, the next access makes a new node, named after the type.
    EXPECT_EQ(TimerManager::Instance().GetNode().Name(), "TimerManager");
}

TEST_F(SingletonTest, TheHolderRelaysFramesAndTearsDownItsRegistryOnRequest) {
    // Static, because a local class cannot use the automatic variables of the function around it.
    static int destroyed = 0;
    struct Registered final : IInstanceSingletonDestroy {
        void OnDestroy() override { ++destroyed; }
    };
    const Ref<SingletonHolder> holder = SingletonHolder::CreateSingletonHolder();
    int updates = 0;
    holder->UpdateEvent.Add(nullptr, [&] { ++updates; });
    EXPECT_EQ(holder->GetInstanceSingleton<Registered>("A"), holder->GetInstanceSingleton<Registered>("A"));
    // The key is taken by another type, so the lookup gives null and neither a wrong cast nor a
    // second entry.
    EXPECT_EQ(holder->GetInstanceSingleton<Fragile>("A"), nullptr);
    RunFrames(2);
    EXPECT_EQ(updates, 2);

    holder->DestroyHolder();
    // The teardown is checked after a further frame.
    RunFrames();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(SingletonHolder::Current());
}

// A listener with an identity: the bus ties a registration to such an object, and the object notes
// the balances it was told.
struct Purse final : Object {
    std::vector<int> heard;
    void Hear(int balance) { heard.push_back(balance); }
};

TEST(EventBusTest, RegistrationsCountAndChangesTakeEffectFromTheNextRaise) {
    Purse first;
    Purse late;
    EventUtil::Subscribe(Events::OnCoinChanged, &first, [&](int balance) {
        // Restricts the changes to the first raise; otherwise the second would remove the last
        // registration of Hear and add the late listener again.
        if (balance != 1) return;
        EventUtil::Unsubscribe(Events::OnCoinChanged, &first, &Purse::Hear);
        EventUtil::Subscribe(Events::OnCoinChanged, &late, &Purse::Hear);
    });
    EventUtil::Subscribe(Events::OnCoinChanged, &first, &Purse::Hear);
    // The same method registered twice is called twice, and one Unsubscribe takes away one of the
    // two.
    EventUtil::Subscribe(Events::OnCoinChanged, &first, &Purse::Hear);

    // The listeners are fixed when the raise begins, so both registrations still hear 1 and the
    // late one does not. From the next raise on, one remains and the late one joins.
    EventUtil::Trigger(Events::OnCoinChanged, 1);
    EventUtil::Trigger(Events::OnCoinChanged, 2);
    // Event names are case-sensitive, so this raise reaches nobody.
    EventUtil::Trigger(BusEvent<int>{"oncoinchanged"}, 3);
    EXPECT_THAT(first.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(late.heard, ElementsAre(2));
}

TEST(EventBusTest, AThrowingListenerStopsTheRaiseAndADeadOneIsSkipped) {
    Purse after;
    auto thrower = std::make_unique<Purse>();
    // Subscribed first on purpose: its exception leaves Trigger before the second listener is
    // reached, which is why that one never hears 1.
    EventUtil::Subscribe(Events::OnCoinChanged, thrower.get(), [] { throw std::runtime_error("broken"); });
    EventUtil::Subscribe(Events::OnCoinChanged, &after, &Purse::Hear);
    EXPECT_THROW(EventUtil::Trigger(Events::OnCoinChanged, 1), std::runtime_error);
    // The listener is destroyed without unsubscribing. The bus has to notice this itself and skip
    // it instead of calling into a dead object.
    thrower.reset();
    EventUtil::Trigger(Events::OnCoinChanged, 2);
    EXPECT_THAT(after.heard, ElementsAre(2));
}

TEST_F(TimerTest, EmptyOrInstantWorkGivesNoTimer) {
    int calls = 0;
    const Action count = [&] { ++calls; };
    // Without an action there is nothing to wait for. The next two run their action within the
    // call, and a loop of zero rounds goes straight to onFinished, which makes three calls.
    EXPECT_FALSE(Timer::DelayAction(nullptr, 1, {}));
    EXPECT_FALSE(Timer::DelayAction(nullptr, 0, count));
    EXPECT_FALSE(Timer::DelayFrameAction(nullptr, 0, count));
    EXPECT_FALSE(Timer::LoopAction(nullptr, 1, 0, [] { FAIL(); }, {.onFinished = count}));
    EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, OnlyGameTimeStandsStillWithTheTimeScale) {
    Time::SetScale(0);
    const TimerPtr game = Timer::DelayAction(nullptr, 1, [] {});
    const TimerPtr real = Timer::DelayAction(nullptr, 1, [] {}, {.useRealTime = true});
    const TimerPtr frames = Timer::DelayFrameAction(nullptr, 60, [] {});
    // One second of real time and 60 frames end together, so 59 frames must leave both unfinished
    // and the next one completes both.
    RunFrames(59);
    EXPECT_FALSE(real->IsDone() || frames->IsDone());
    RunFrames();
    EXPECT_TRUE(real->IsCompleted() && frames->IsCompleted());
    EXPECT_EQ(game->GetTimeElapsed(), 0);
}

TEST_F(TimerTest, ADelayCountsDownAndKeepsItsTimeWhilePaused) {
    std::vector<int> seconds;
    const TimerPtr timer = Timer::DelayAction(nullptr, 3.5f, [&] { seconds.push_back(-1); },
                                              {.onSecond = [&](int left) { seconds.push_back(left); }});
    RunSeconds(1.25);
    timer->Pause();
    RunSeconds(5);
    // 3.5 - 1.25 = 2.25 s are left, and the five seconds of pause do not count.
    EXPECT_NEAR(timer->GetTimeRemaining(), 2.25, 1e-4);
    timer->Resume();
    RunSeconds(2.2);
    // 1.25 + 2.2 = 3.45 s have run, just short of the end, and the last 0.1 s passes it.
    EXPECT_FALSE(timer->IsDone());
    RunSeconds(0.1);
    // The callback for whole seconds reports 0 before the action itself adds its -1.
    EXPECT_THAT(seconds, ElementsAre(3, 2, 1, 0, -1));
}

TEST_F(TimerTest, ARestartedTimerRunsOnceWhereverItWasRestartedFrom) {
    int calls = 0;
    TimerPtr timer;
    // The callback captures the variable by reference, since the timer is assigned after the
    // lambda is made. It restarts the timer from inside its own completion, and just the first
    // time, so two calls are due.
    timer = Timer::DelayAction(nullptr, 1, [&] {
        if (++calls == 1) timer->Restart();
    });
    RunSeconds(5);
    EXPECT_EQ(calls, 2);

    timer->Restart();
    timer->Pause();
    // Cancelling is final for Resume, while Restart below brings the timer back.
    timer->Cancel();
    timer->Resume();
    RunSeconds(2);
    EXPECT_EQ(calls, 2);
    timer->Restart();
    // A second restart begins the same run again and must not enter the timer twice, so one call
    // follows.
    timer->Restart();
    RunSeconds(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, ACountedLoopTicksOnStartAndCatchesUpOneTickAFrame) {
    std::string story;
    Timer::LoopAction(nullptr, 1, 5, [&] { story += 't'; },
                      {.onFinished = [&] { story += '!'; }, .useRealTime = true, .executeOnStart = true});
    // Real time jumps 3.5 s in one go, so three ticks are owed at once.
    Time::Skip(3.5);
    // A space closes each frame. The first 't' comes from executeOnStart, then three frames pay
    // one owed tick each and the fourth has none: "t", "t ", "t ", "t ", " ".
    for (int frame = 0; frame < 4; ++frame, story += ' ') RunFrames();
    EXPECT_EQ(story, "tt t t  ");
    RunSeconds(3);
    // The tick at the start counts towards the five, so the loop ends with its fourth timed tick,
    // at 4 s.
    EXPECT_EQ(story, "tt t t  t!");
}

TEST_F(TimerTest, TimersEndWithTheirOwnerSurviveExceptionsAndPersistentOnesAreSpared) {
    const Ref<Node> owner = Node::Create("Owner");
    const TimerPtr owned = Timer::DelayAction(owner, 1, [] { FAIL(); });
    Destroy(owner);
    int ticks = 0;
    // The exception is logged and the loop goes on. It ticks at 1, 2 and 3 s within the 3.2 s of
    // the test.
    Timer::PersistenceLoopAction(nullptr, 1, [&] { throw std::runtime_error("tick " + std::to_string(++ticks)); });
    // This one would fail the test at 1.5 s, but is cancelled at 1.2 s.
    Timer::LoopAction(nullptr, 1.5f, [] { FAIL(); });
    RunSeconds(1.2);
    // The owner is gone, so even a restart must not bring this timer back.
    owned->Restart();
    Timer::CancelAllRegisteredTimers();
    RunSeconds(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(Logged("tick "));
}

TEST_F(UtilityTest, DurationTexts) {
    using T = TimeUtils;
    // Inputs sit at the limits where a format changes its units, such as 59 and 60 or 3599 and
    // 3600. Fractions are cut and not rounded: 61.9 gives "01:01". The item format changes meaning
    // at an hour: 3725 s reads as hours and minutes, "01:02", but 125 s as minutes and seconds,
    // "02:05".
    const std::pair<std::string, const char*> cases[] = {
        {T::GetEventCountdownFormat(0), "Finished"},
        {T::GetEventCountdownFormat(59), "59s"},
        {T::GetEventCountdownFormat(60), "1m 0s"},
        {T::GetEventCountdownFormat(86400), "1d 0h"},
        {T::GetEventCountdownFormat(-65), "-65s"},
        {T::GetLifeTimeFormat(3599), "59:59"},
        {T::GetLifeTimeFormat(3600), "01:00:00"},
        {T::GetLifeTimeFormat(86400), "1 day"},
        {T::GetLifeTimeFormat(90000), "1d 1h"},
        {T::GetRemainingTimeFormat(2, 'd'), "2 days"},
        {T::GetRemainingTimeFormat(61, 'm'), "1h 1m"},
        {T::GetRemainingTimeFormat(5, 's', 'l'), "00:00:05"},
        {T::GetTimeFormat(-3), "00:00:00"},
        {T::GetTimeFormat(90061), "25:01:01"},
        {T::GetRemainTimeString(86400), "24:00:00"},
        {T::GetRemainTimeString(61.9), "01:01"},
        {T::GetRemainTimeDHMString_2(3600), "1h"},
        {T::GetRemainTimeDHMString_2(3660), "1h 1m"},
        {T::GetRemainTimeHMString(90061), "25h1m"},
        {T::GetTimeDHMSString(0), "0s"},
        {T::GetTimeDHMSString(59, 0), "59S"},
        {T::GetTimeDHMSString(7200), "2H 0M"},
        {T::GetTimeDHMSString(86460, 5, false, false), "1d 0h 1m"},
        {T::GetItemTimeFormat(3725), "01:02"},
        {T::GetItemTimeFormat(125), "02:05"},
        {T::Parse2FloatSecond(TimeSpan::FromSeconds(67.25)), "7.25\""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(UtilityTest, DaysFollowTheRightCalendar) {
    // Local time runs an hour ahead. Seconds 86399 and 86400 lie on both sides of midnight in UTC
    // but are 00:59:59 and 01:00:00 locally, which tells the two kinds of day apart.
    WallClock::SetUtcOffset(3600);
    EXPECT_TRUE(TimeUtils::IsNextNaturalDaySeconds(86399, 86400));
    EXPECT_TRUE(TimeUtils::IsSameNaturalDayInLocalTime(86399, 86400));
    EXPECT_TRUE(TimeUtils::IsSameDay(86399, 0));
    EXPECT_FALSE(TimeUtils::IsSameDay(86400, 0));
    WallClock::SetUtc({2026, 12, 20});
    // Counts from the given moment and not from the clock set above: 23:59 on the last day leaves
    // 60 s.
    EXPECT_EQ(TimeUtils::GetNowToMonthEndTimeLimit({2026, 12, 31, 23, 59}), 60);
}

TEST(CsvTest, SkipsHeadingsBlankLinesAndCommentsAndMindsQuotesOnlyWhenItMust) {
    const CSVTable table =
        CSVLoader::LoadCSVFromContent("a,b\r\n\r\n#types\r\n1,\"2,3\"\n#note\n\n4,\"x\"\n5\n6,7,8\n");
    std::vector<std::string> rows;
    for (const CSVRecord& record : table.Records()) rows.push_back(record.ToString());
    // Quotes are removed where they protect a comma and kept around "x". A short row lacks its
    // missing fields, and a value beyond the headings is dropped.
    EXPECT_THAT(rows, ElementsAre(" [a  1 ] [b  2,3 ]", " [a  4 ] [b  \"x\" ]", " [a  5 ]", " [a  6 ] [b  7 ]"));
    // DataRecords leaves out the first record, so it begins with 4, while GetRecord(0) still
    // refers to the row with 1.
    EXPECT_EQ(table.DataRecords().front().GetInt("a"), 4);
    EXPECT_EQ(table.GetRecord(0).GetField("A"), std::nullopt);

    // Of two equal headings the first one wins. The line after the headings is skipped whatever it
    // holds, here a dash.
    EXPECT_EQ(CSVLoader::LoadCSVFromContent("a,a\n-\n1,2").GetRecord(0).GetField("a"), "1");
    EXPECT_TRUE(CSVLoader::LoadCSVFromContent("a,b").DataRecords().empty());
    CSVTable lazy = CSVLoader::LoadCSVFromContentWithoutParse("a\n-\n#kept");
    // The unparsed form does not treat '#' as a comment, so this row stays. Asking beyond the last
    // row gives null.
    EXPECT_EQ(lazy.GetRecordFromRow(0)->GetField("a"), "#kept");
    EXPECT_EQ(lazy.GetRecordFromRow(1), nullptr);
}

TEST_F(UtilityTest, WeightedDrawsFollowTheWeights) {
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) ++counts[RandomUtils::RandomWeight(std::array{0.f, 3.f, 0.f, 1.f})];
    EXPECT_EQ(counts[0] + counts[2], 0);
    // Weights 3 and 1 share 4000 draws as 3000 to 1000. The spread is about sqrt(4000 * 0.75 *
    // 0.25) = 27, so 120 leaves ample room for chance.
    EXPECT_NEAR(counts[1], 3000, 120);
    EXPECT_EQ(RandomUtils::RandomWeight({}), 0);
}

TEST_F(UtilityTest, APathHoldsItsStartAndAListDoesNot) {
    // Two segments give three points with the start. Without control points the path is a straight
    // line, so the middle is (2, 1).
    EXPECT_THAT(BezierUtils::GetBezierPath<Vec2>({0, 0}, {}, {4, 2}, 2),
                ElementsAre(Vec2(0, 0), Vec2(2, 1), Vec2(4, 2)));
    // The middle is a quarter of the start, half the control point and a quarter of the end: (0 +
    // 1 + 1, 0 + 2 + 0) = (2, 2).
    EXPECT_THAT(BezierUtils::GetBeizerList<Vec2>({0, 0}, {2, 4}, {4, 0}, 2), ElementsAre(Vec2(2, 2), Vec2(4, 0)));
}

TEST_F(UtilityTest, TheUserGroupFollowsFromTheFirstDeviceIdAndStays) {
    EXPECT_EQ(UserGroupController::ConvertIdToGroup("-"), 1);
    Settings::Set("device.id", "9a");
    EXPECT_EQ(UserGroupController::Instance().UserGroup(), 3);
    Settings::Set("device.id", "0001");
    // Makes the controller read its data again. The saved group wins over the new device id, so a
    // player stays in the same group.
    UserGroupController::Instance().ResetData();
    EXPECT_EQ(UserGroupController::Instance().UserGroup(), 3);
}

TEST_F(UtilityTest, ASavedGroupBeyondTheGroupsIsReportedAndReadsAsNone) {
    // Pairs hold the saved group and the group read back. 1 and 4 are the accepted ends; beyond
    // them the result is -1 and a report is logged, which the last check ties to the two values
    // being different.
    for (const auto& [saved, read] : {std::pair{4, 4}, {1, 1}, {0, -1}, {5, -1}, {2147483647, -1}}) {
        SaveDataHelper::Save("GROUP_DATA_PATH", saved);
        UserGroupController::Instance().ResetData();
        EXPECT_EQ(UserGroupController::Instance().UserGroup(), read) << saved;
        EXPECT_EQ(Logged(fmt::format("GROUP_DATA_PATH is {}, outside 1 to 4", saved)), saved != read) << saved;
    }
}

TEST(VerifierTest, MatchesTheStandardCheckValueAndDecodesAcrossBlocks) {
    std::istringstream check("123456789");
    EXPECT_EQ(Verifier::GetCrcX8Text(check), "cbf43926");
    // Offset 1 and length 9 leave out the leading x, so the check value is the same. The bytes
    // come highest first.
    EXPECT_THAT(Verifier::GetCrc32Bytes(Verifier::GetCrc32("x123456789", 1, 9)), ElementsAre(0xCB, 0xF4, 0x39, 0x26));
    // Offset 2 plus length 2 reaches past the three characters.
    EXPECT_THROW(Verifier::GetCrc32("abc", 2, 2), std::invalid_argument);

    const std::string plain(6000, 'p');
    std::string coded = plain;
    // Just the first 5000 of 6000 bytes are coded, and the key repeats every 3. The reader must
    // carry its place in the key from one block to the next and pass the last 1000 bytes through
    // unchanged.
    for (size_t i = 0; i < 5000; ++i) coded[i] ^= "key"[i % 3];
    std::istringstream stream(coded);
    EXPECT_EQ(Verifier::GetCrc32(stream, "key", 5000), Verifier::GetCrc32(plain));
}

}  // namespace
}  // namespace nuvora
