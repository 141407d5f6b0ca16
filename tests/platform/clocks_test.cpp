/*
 * Checks the stepped frame clock, the wall clock and its time zones, calendar arithmetic, seeded
 * random streams and the main thread's queue. The clocks, the TZ variable and the random seed are
 * state of the whole process, so each test sets what it depends on before reading anything.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/wall_clock.h"

namespace nuvora {
namespace {

TEST(Time, SteppedClocksMoveOnlyWithFrames) {
    Time::UseSteppedClock(0.25);
    WallClock::SetUtc({2026, 2, 28, 23, 59, 59});
    Time::SetScale(0.5f);
    // Four frames of 0.25 make one real second, which the wall clock follows into March. Scaled
    // time gets only half of it.
    for (int i = 0; i < 4; ++i) Time::BeginFrame();
    EXPECT_EQ(Time::Real(), 1);
    EXPECT_EQ(Time::Now(), 0.5);
    EXPECT_EQ(WallClock::Utc().Format(), "2026-03-01 00:00:00");

    Time::SetScale(1);
    // The skipped hour arrives with the next frame. Real time and the wall clock take it whole,
    // while the scaled delta is capped at kMaxDelta.
    Time::Skip(3600);
    Time::BeginFrame();
    EXPECT_FLOAT_EQ(Time::RealDelta(), 3600.25f);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::kMaxDelta);
    EXPECT_EQ(WallClock::Utc().hour, 1);
}

TEST(WallClock, FollowsTheHostsZoneAcrossDaylightSaving) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    // In July the zone is four hours behind, so 02:00 is 22:00 of the day before. The standard
    // offset stays at five hours all the same.
    WallClock::SetUtc({2026, 7, 1, 2});
    EXPECT_EQ(WallClock::Local().Format("MM-dd HH"), "06-30 22");
    EXPECT_EQ(WallClock::StandardUtcOffset(), -5 * 3600);
    // The morning on which the clocks go forward.
    EXPECT_EQ(DateTime::FromSeconds(WallClock::FromLocal({2026, 3, 8, 4})).hour, 8);

    WallClock::SetUtcOffset(19800);
    EXPECT_EQ(WallClock::Local().Format("H:mm"), "7:30");
}

TEST(WallClock, ReadsTheZoneOnceWithoutChangingIt) {
    unsetenv("TZ");
    tzset();
    // The epoch, a July and a January instant, so that a lost summer time rule would show.
    const std::vector<int64_t> instants = {0, 1'782'864'000, 1'798'761'600};
    std::vector<int> before;
    for (const int64_t instant : instants) before.push_back(WallClock::UtcOffsetAt(instant));
    WallClock::ReadZoneOnce();
    // With TZ unset, the C library may look at the zone file again on later calls; naming the file
    // explicitly avoids that.
    ASSERT_STREQ(std::getenv("TZ"), ":/etc/localtime");
    tzset();
    for (size_t i = 0; i < instants.size(); ++i) EXPECT_EQ(WallClock::UtcOffsetAt(instants[i]), before[i]);

    // A zone that was asked for stays.
    setenv("TZ", "EST5EDT", 1);
    WallClock::ReadZoneOnce();
    EXPECT_STREQ(std::getenv("TZ"), "EST5EDT");
}

TEST(DateTime, CountsAndParses) {
    EXPECT_EQ(DateTime::FromMs(-1).Format("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    EXPECT_EQ(DateTime::Parse("2026-03-02 10:00")->ToMs(), 1772445600000);
    EXPECT_EQ(DateTime::Parse("2026/03/02")->DayOfWeek(), 1);
    EXPECT_EQ(DateTime::Parse("2024-12-31")->DayOfYear(), 366);
    for (const char* bad : {"", "2026-02-29", "2026-13-01", "2026-01-01 24:00", "2026-01-01 10"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    // Counts from a damaged save stop at the ends of the calendar.
    constexpr int64_t kFar = std::numeric_limits<int64_t>::max();
    // Huge counts must be clamped before any multiplication or offset: 2^54 seconds fit in 64
    // bits, but not as milliseconds.
    EXPECT_EQ(DateTime::FromSeconds(kFar).Format("yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::FromMs(-kFar - 1).Format("yyyy-MM-dd"), "0001-01-01");
    EXPECT_EQ(DateTime::FromSeconds(int64_t{1} << 54).year, 9999);
    EXPECT_EQ(WallClock::ToLocal(kFar).Date(), (DateTime{9999, 12, 31}));
}

TEST(Random, ASeedRepeatsEveryStreamAndIdsDisturbNone) {
    const auto draw = [](bool makeIds) {
        Random::Seed(7);
        // Making an id must not advance the seeded streams, or both draws would differ.
        if (makeIds) Random::Uuid();
        return std::pair(Random::Range(0, 1 << 30), RandomGenerator().Next());
    };
    EXPECT_EQ(draw(false), draw(true));
    EXPECT_NE(RandomGenerator().Next(), RandomGenerator().Next());

    std::set<int> seen;
    // The upper bound is excluded, so 3 never appears. An empty range gives its lower end.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(MainThread, RunsPostsInOrderAndLogsWhatTheyThrow) {
    Time::UseSteppedClock(1);
    Log::MuteConsole();
    std::string trace;
    Log::AddListener([&](const LogEntry& entry) { trace += entry.message; });
    // Posted first but due only after a second, so it runs after "c".
    MainThread::PostAfter(1, [&] { trace += "d"; });
    std::thread([&] {
        MainThread::Post([] { throw std::runtime_error("!"); });
        MainThread::Post([&] {
            trace += MainThread::IsCurrent() ? "a" : "?";
            MainThread::Post([&] { trace += "c"; });
        });
        MainThread::Post([&] { trace += "b"; });
    }).join();

    // The exception does not stop the posts behind it, and its message reaches the listener only
    // with Deliver. "c", posted during this drain, waits for the next one.
    MainThread::Drain();
    Log::Deliver();
    EXPECT_EQ(trace, "ab!");
    Time::BeginFrame();
    MainThread::Drain();
    EXPECT_EQ(trace, "ab!cd");
}

}  // namespace
}  // namespace nuvora
