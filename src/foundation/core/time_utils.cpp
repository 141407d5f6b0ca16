/*
 * Answers calendar questions about clock readings and turns durations into interface text. Most
 * texts start at `TimeSpan::FromSeconds`, which splits the duration once; `Clock`, `ShortClock`,
 * `Days` or `LeadingUnits` then choose the units to show. The natural-day tests compare dates,
 * while `DiffDay` divides elapsed time.
 */
#include "foundation/core/time_utils.h"

#include <fmt/core.h>

#include <array>

#include "base/math.h"
#include "base/strings.h"
#include "foundation/localisation/localization_controller.h"

namespace nuvora {
namespace {

constexpr int kUnitCount = 4;
// In the order of `values` in `LeadingUnits`, where one index picks both the number and its
// letter.
constexpr std::array<std::string_view, kUnitCount> kUnitLetters{"d", "h", "m", "s"};
/// Longer than any real duration, and small enough to count in milliseconds.
constexpr double kMaxSeconds = 1e15;

/// Up to `count` units from the largest that is positive, or just the seconds when none is.
template <class Word>
std::string LeadingUnits(const TimeSpan& span, int count, bool keepZero, Word word) {
    const std::array<int64_t, kUnitCount> values{span.days, span.hours, span.minutes, span.seconds};
    // The search stops at the seconds, so a zero duration still gives a piece, "0s".
    int first = 0;
    while (first < kUnitCount - 1 && values[first] <= 0) ++first;
    // The window is cut at the seconds: 59 s has `first` 3, and a count of 2 still ends at 3.
    // Without `keepZero` the end then moves back over zeros, so 3600 s gives "1h" instead of "1h
    // 0m", but a zero between two shown units stays.
    int last = std::min(first + count, kUnitCount) - 1;
    while (!keepZero && last > first && values[last] == 0) --last;

    std::vector<std::string> pieces;
    for (int unit = first; unit <= last; ++unit)
        pieces.push_back(fmt::format("{}{}", values[unit], word(kUnitLetters[unit])));
    return Join(pieces, " ");
}

// Days are folded into the hours, which may grow past two digits.
std::string Clock(const TimeSpan& span) {
    return fmt::format("{:02}:{:02}:{:02}", span.TotalHours(), span.minutes, span.seconds);
}

std::string ShortClock(const TimeSpan& span) { return fmt::format("{:02}:{:02}", span.minutes, span.seconds); }

// Minutes are dropped, so 1 day and 59 minutes reads "1 day".
std::string Days(const TimeSpan& span) {
    if (span.hours != 0) return fmt::format("{}d {}h", span.days, span.hours);
    return fmt::format("{} {}", span.days, span.days == 1 ? "day" : "days");
}

// A letter other than 'd', 'h' or 'm' counts as seconds.
int64_t SecondsPer(char unit) {
    switch (unit) {
        case 'd':
            return TimeUtils::DayInSeconds;
        case 'h':
            return TimeUtils::HourInSeconds;
        case 'm':
            return TimeUtils::MinuteInSeconds;
        default:
            return 1;
    }
}

int UtcDay(int64_t seconds) { return DateTime::FromSeconds(seconds).DayNumber(); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double totalSeconds) {
    // Rounds to milliseconds before the units are cut, so 59.9999 s becomes 60000 ms and reads as
    // one minute, not 59 s. NaN counts as zero, and the clamp keeps the product within 1e18, which
    // fits an `int64_t`.
    const int64_t total =
        std::isnan(totalSeconds) ? 0 : std::llround(std::clamp(totalSeconds, -kMaxSeconds, kMaxSeconds) * 1000);
    const int64_t whole = total / 1000;
    // Division and remainder both cut towards zero, so the parts of a negative duration are
    // negative or zero: -90 s gives -1 minute and -30 seconds.
    return {.days = whole / TimeUtils::DayInSeconds,
            .hours = static_cast<int>(whole / TimeUtils::HourInSeconds % 24),
            .minutes = static_cast<int>(whole / TimeUtils::MinuteInSeconds % 60),
            .seconds = static_cast<int>(whole % 60),
            .milliseconds = static_cast<int>(total % 1000)};
}

int64_t TimeUtils::GetTimeStamp(bool inSeconds) {
    const int64_t now = WallClock::NowMs();
    // Under the default rounding mode an exact half goes to the even second: 2500 ms gives 2, 3500
    // ms gives 4.
    return inSeconds ? std::llrint(static_cast<double>(now) / 1000) : now;
}

int TimeUtils::GetLocalTimestamp() {
    const DateTime now = WallClock::Local();
    return now.hour * 60 + now.minute;
}

std::string TimeUtils::GetCurrentTimeString() { return WallClock::Local().Format("yyyy_M_d_H_m_s"); }

bool TimeUtils::IsSameNaturalDaySeconds(int64_t day1, int64_t day2) { return UtcDay(day1) == UtcDay(day2); }

// True for 23:59 and 00:01 two minutes later; false for the same day, or with the arguments
// swapped.
bool TimeUtils::IsNextNaturalDaySeconds(int64_t beforeDay, int64_t afterDay) {
    return UtcDay(beforeDay) + 1 == UtcDay(afterDay);
}

bool TimeUtils::IsSameNaturalDayInLocalTime(int64_t day1, int64_t day2) {
    return WallClock::ToLocal(day1).Date() == WallClock::ToLocal(day2).Date();
}

// Positive when the first is later, which is the opposite sign to `DiffDay`.
int TimeUtils::DiffNaturalDay(int64_t day1, int64_t day2) {
    return DateTime::FromMs(day1).DayNumber() - DateTime::FromMs(day2).DayNumber();
}

// Cut towards zero: 172799 s apart is 1, and anything under 86400 s in either direction is 0.
int TimeUtils::DiffDay(double day1, double day2) { return TruncateToInt((day2 - day1) / DayInSeconds); }

int64_t TimeUtils::GetNowToMonthEndTimeLimit(const DateTime& from) {
    const DateTime now = WallClock::Local();
    // December carries into the next year: 12 / 12 adds 1 to the year and 12 % 12 + 1 gives
    // January. In November, 11 / 12 adds nothing and the month becomes 12.
    const DateTime nextMonth{.year = now.year + now.month / 12, .month = now.month % 12 + 1};
    return (nextMonth.ToMs() - from.ToMs()) / 1000;
}

// A time that has run out shows "00:00:00", not negative parts.
std::string TimeUtils::GetTimeFormat(double seconds) { return Clock(TimeSpan::FromSeconds(std::max(seconds, 0.0))); }

std::string TimeUtils::GetTimeFormat(const TimeSpan& span) {
    return span.TotalHours() == 0 ? ShortClock(span) : Clock(span);
}

std::string TimeUtils::GetTime(double seconds) { return ShortClock(TimeSpan::FromSeconds(seconds)); }

// Both forms look alike: 3725 s gives "01:02" in hours and minutes, 125 s gives "02:05" in minutes
// and seconds.
std::string TimeUtils::GetItemTimeFormat(int64_t totalSeconds) {
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(totalSeconds));
    return totalSeconds >= HourInSeconds ? fmt::format("{:02}:{:02}", span.TotalHours(), span.minutes)
                                         : ShortClock(span);
}

// Cut, not rounded: 7199 s gives "1h" and 59 s gives "0m".
std::string TimeUtils::GetShopTimeFormat(int64_t totalSeconds) {
    if (totalSeconds >= HourInSeconds) return fmt::format("{}h", totalSeconds / HourInSeconds);
    return fmt::format("{}m", totalSeconds / MinuteInSeconds);
}

std::string TimeUtils::GetEventCountdownFormat(int64_t time, std::string_view zeroTemp) {
    if (time == 0) return std::string(zeroTemp);
    // A negative time is printed as bare seconds, such as "-5s".
    return time < 0 ? fmt::format("{}s", time) : GetRemainTimeDHMString(static_cast<double>(time));
}

std::string TimeUtils::GetRemainTimeDHMString(double seconds) {
    return LeadingUnits(TimeSpan::FromSeconds(seconds), 2, true,
                        [](std::string_view unit) { return GetTimeUnit(unit, true); });
}

std::string TimeUtils::GetRemainTimeDHMString_2(double seconds, bool localized) {
    return LeadingUnits(TimeSpan::FromSeconds(seconds), 2, false,
                        [&](std::string_view unit) { return GetTimeUnit(unit, localized); });
}

std::string TimeUtils::GetRemainTimeHMString(double seconds, bool localized) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return fmt::format("{}{}{}{}", span.TotalHours(), GetTimeUnit("h", localized), span.minutes,
                       GetTimeUnit("m", localized));
}

std::string TimeUtils::GetTimeDHMSString(double totalSeconds, int maxShowCount, bool keepZero, bool upperSuffix) {
    if (totalSeconds < 1) return "0s";
    // The clamp guarantees at least one unit; a count of 0 would put the end of the window before
    // its start and give an empty text.
    const std::string text = LeadingUnits(TimeSpan::FromSeconds(totalSeconds), std::clamp(maxShowCount, 1, kUnitCount),
                                          keepZero, std::identity());
    return upperSuffix ? ToUpper(text) : text;
}

std::string TimeUtils::GetRemainingTimeFormat(int64_t totalTime, char unit, char style) {
    if (style != 'l' && style != 'm' && style != 's') return "0";
    // Converted before the multiplication, so a huge count can't overflow an integer;
    // `FromSeconds` then clamps it.
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(totalTime) * static_cast<double>(SecondsPer(unit)));
    if (span.days > 0) return Days(span);
    // Only the long style keeps the hours at zero: 59 minutes is "00:59:00" in 'l' and "59:00" in
    // the others. From an hour on, 90 minutes is "1h 30m" in 's' and "01:30:00" in 'm'.
    if (style != 'l' && span.hours <= 0) return ShortClock(span);
    return style == 's' ? fmt::format("{}h {}m", span.hours, span.minutes) : Clock(span);
}

std::string TimeUtils::Parse2FloatSecond(const TimeSpan& span) {
    return fmt::format("{:.2f}\"", span.seconds + span.milliseconds / 1000.0);
}

std::string TimeUtils::GetTimeUnit(std::string_view unit, bool localized) {
    return localized ? Localize(unit) : std::string(unit);
}

}  // namespace nuvora
