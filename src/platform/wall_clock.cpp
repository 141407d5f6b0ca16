/*
 * Converts between counts from 1970 and calendar readings, and tells the current time. The clock
 * is the host's until `SetNowMs` stores a start; from then on it is that start plus `Time::Real`,
 * so it follows the stepped clock as well. Local readings are UTC ones shifted by `UtcOffsetAt`,
 * which prefers a fixed offset to the host's zone.
 */
#include "platform/wall_clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/time.h"

namespace nuvora {
namespace {

namespace chrono = std::chrono;

// Zero is a usable start and a usable offset, so the lowest value marks that none was set.
constexpr int64_t kUnset = std::numeric_limits<int64_t>::min();
constexpr int64_t kHalfYear = int64_t{182} * 86400;
/// 0001-01-01 00:00 and 9999-12-31 23:59:59.999.
constexpr int64_t kFirstMs = -62'135'596'800'000;
constexpr int64_t kLastMs = 253'402'300'799'999;

std::atomic<int64_t> instantAtStart = kUnset;
std::atomic<int64_t> fixedOffset = kUnset;

int64_t RealMs() { return std::llround(Time::Real() * 1000); }

chrono::year_month_day CalendarDay(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

std::optional<int> Field(const DateTime& time, char letter) {
    switch (letter) {
        case 'y':
            return time.year;
        case 'M':
            return time.month;
        case 'd':
            return time.day;
        case 'H':
            return time.hour;
        case 'm':
            return time.minute;
        case 's':
            return time.second;
        case 'f':
            return time.millisecond;
        default:
            return std::nullopt;
    }
}

bool IsValid(const DateTime& time) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    return within(time.year, 1, 9999) && CalendarDay(time).ok() && within(time.hour, 0, 23) &&
           within(time.minute, 0, 59) && within(time.second, 0, 59);
}

}  // namespace

DateTime DateTime::FromMs(int64_t milliseconds) {
    const chrono::sys_time<chrono::milliseconds> instant{
        chrono::milliseconds(std::clamp(milliseconds, kFirstMs, kLastMs))};
    // Rounds towards the past, so the time of day is never negative: -1 ms reads as 1969-12-31
    // 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(instant - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    // Clamped before the multiplication, which could overflow. The extra second at each end lets
    // `FromMs` settle on its exact limit, 23:59:59.999 for the last day.
    return FromMs(std::clamp(seconds, kFirstMs / 1000 - 1, kLastMs / 1000 + 1) * 1000);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime time;
    // The separators are matched but not counted. A date alone gives 3, with hour and minute 5,
    // with seconds 6; 4 is an hour without minutes, which is refused.
    const int fields = std::sscanf(std::string(text).c_str(), "%4d%*1[-/]%2d%*1[-/]%2d%*1[ T]%2d:%2d:%2d", &time.year,
                                   &time.month, &time.day, &time.hour, &time.minute, &time.second);
    if (fields < 3 || fields == 4 || !IsValid(time)) return std::nullopt;
    return time;
}

int64_t DateTime::ToMs() const { return ToSeconds() * 1000 + millisecond; }

int64_t DateTime::ToSeconds() const { return ((int64_t{DayNumber()} * 24 + hour) * 60 + minute) * 60 + second; }

int DateTime::DayNumber() const {
    return static_cast<int>(chrono::sys_days(CalendarDay(*this)).time_since_epoch().count());
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(CalendarDay(*this)).c_encoding()); }

int DateTime::DayOfYear() const { return DayNumber() - DateTime{year, 1, 1}.DayNumber() + 1; }

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        const auto value = Field(*this, pattern[0]);
        // The run's length is the least width, not a limit: on 9 March 2025 "dd/M" gives "09/3"
        // and "yy" still gives "2025". Other characters are copied.
        text += value ? fmt::format("{:0{}}", *value, run) : std::string(pattern.substr(0, run));
        pattern.remove_prefix(run);
    }
    return text;
}

int64_t WallClock::NowMs() {
    if (const int64_t start = instantAtStart; start != kUnset) return start + RealMs();
    const auto now = chrono::system_clock::now().time_since_epoch();
    return chrono::duration_cast<chrono::milliseconds>(now).count();
}

double WallClock::PreciseNowMs() {
    if (const int64_t start = instantAtStart; start != kUnset) return static_cast<double>(start) + Time::Real() * 1000;
    return chrono::duration<double, std::milli>(chrono::system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::NowSeconds() { return NowMs() / 1000; }

DateTime WallClock::Utc() { return DateTime::FromMs(NowMs()); }

DateTime WallClock::Local() { return Utc().AddSeconds(UtcOffset()); }

DateTime WallClock::ToLocal(int64_t unixSeconds) {
    // Keeps the sum below from overflowing for extreme counts.
    unixSeconds = std::clamp(unixSeconds, kFirstMs / 1000, kLastMs / 1000);
    return DateTime::FromSeconds(unixSeconds + UtcOffsetAt(unixSeconds));
}

int64_t WallClock::FromLocal(const DateTime& local) {
    // The offset depends on the instant sought: a first guess is within hours of it.
    const int64_t reading = local.ToSeconds();
    // Say the offset goes from 1 to 2 hours at 01:00 UTC. A reading of 01:30 first finds 2 hours,
    // so the guess is 23:30 the day before; the offset there is 1 hour, giving 00:30 UTC.
    return reading - UtcOffsetAt(reading - UtcOffsetAt(reading));
}

int WallClock::UtcOffset() { return UtcOffsetAt(NowSeconds()); }

int WallClock::UtcOffsetAt(int64_t unixSeconds) {
    if (const int64_t offset = fixedOffset; offset != kUnset) return static_cast<int>(offset);
    const std::time_t instant = unixSeconds;
    std::tm local{};
    localtime_r(&instant, &local);
    return static_cast<int>(local.tm_gmtoff);
}

int WallClock::StandardUtcOffset() {
    const int64_t newYear = DateTime{Utc().year, 1, 1}.ToSeconds();
    // Summer time falls in either half of the year, depending on the hemisphere, and adds to the
    // offset: of 3600 and 7200 the smaller is standard.
    return std::min(UtcOffsetAt(newYear), UtcOffsetAt(newYear + kHalfYear));
}

// With 4,000 ms of real time gone, setting 10,000 stores 6,000; at 5,500 `NowMs` then returns
// 11,500.
void WallClock::SetNowMs(int64_t unixMs) { instantAtStart = unixMs - RealMs(); }

// Also detaches the clock from the host's, even for zero seconds: later changes to the system time
// no longer show.
void WallClock::Advance(double seconds) { SetNowMs(NowMs() + std::llround(seconds * 1000)); }

void WallClock::SetUtcOffset(int seconds) { fixedOffset = seconds; }

// The last argument of `setenv` keeps a TZ that is already set.
void WallClock::ReadZoneOnce() {
    // The file that an unset TZ stands for.
    setenv("TZ", ":/etc/localtime", 0);
}

}  // namespace nuvora
