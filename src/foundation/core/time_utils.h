/// Readings of the device clock, calendar-day tests, and the countdown texts of the interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/wall_clock.h"

namespace nuvora {

/// A duration split into whole units, each cut towards zero.
struct TimeSpan {
    int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;

    static TimeSpan FromSeconds(double totalSeconds);
    int64_t TotalHours() const { return days * 24 + hours; }
};

class TimeUtils final {
public:
    static constexpr int64_t MinuteInSeconds = 60;
    static constexpr int64_t HourInSeconds = 3600;
    static constexpr int64_t DayInSeconds = 86400;
    static constexpr DateTime Epoch{};

    static int64_t GetCurrentUTSeconds() { return WallClock::NowSeconds(); }
    static int64_t GetCurrentUTMilliseconds() { return WallClock::NowMs(); }
    static int64_t UTCMilliSeconds() { return WallClock::NowMs(); }
    static int64_t GetCurrentLocalSeconds() { return WallClock::Local().ToSeconds(); }
    /// Unix time, rounded to the nearest second or in milliseconds.
    static int64_t GetTimeStamp(bool inSeconds = false);
    /// In UTC.
    static DateTime Now() { return WallClock::Utc(); }
    /// The midnight that began this UTC day.
    static DateTime GetUtcNowDateTime() { return Now().Date(); }
    /// Minutes since local midnight.
    static int GetLocalTimestamp();
    /// Local time, as "2025_3_9_14_5_30".
    static std::string GetCurrentTimeString();

    static DateTime ConvertUTCSecondToDateTime(int64_t utcSeconds) { return DateTime::FromSeconds(utcSeconds); }
    static DateTime ConvertUTCMillisecondsToDateTime(int64_t milliseconds) { return DateTime::FromMs(milliseconds); }
    static DateTime UtcMillisecondsToDateTime(int64_t milliseconds) { return DateTime::FromMs(milliseconds); }
    static int64_t ConvertDateTimeToUTC(const DateTime& dateTime) { return dateTime.ToSeconds(); }
    /// The midnight, in Unix seconds, that began this UTC day.
    static int64_t Day0(int64_t milliseconds) { return DateTime::FromMs(milliseconds).Date().ToSeconds(); }

    /// Natural days are UTC calendar days, unless the name says local.
    static bool IsSameNaturalDaySeconds(int64_t day1, int64_t day2);
    static bool IsSameNaturalDayMilliseconds(int64_t day1, int64_t day2) { return DiffNaturalDay(day1, day2) == 0; }
    static bool IsNextNaturalDaySeconds(int64_t beforeDay, int64_t afterDay);
    static bool IsSameNaturalDayInLocalTime(int64_t day1, int64_t day2);
    /// The date of the first less the date of the second, both in milliseconds.
    static int DiffNaturalDay(int64_t day1, int64_t day2);
    /// Less than 24 hours apart, whatever the calendar says.
    static bool IsSameDay(double day1, double day2) { return DiffDay(day1, day2) == 0; }
    /// Whole periods of 24 hours from the first to the second, both in seconds.
    static int DiffDay(double day1, double day2);
    /// Seconds from the given reading to the end of the current local month.
    static int64_t GetNowToMonthEndTimeLimit(const DateTime& from);

    /// "25:01:01".
    static std::string GetTimeFormat(double seconds);
    /// "59:59" under an hour, else "01:00:00".
    static std::string GetTimeFormat(const TimeSpan& span);
    static std::string GetRemainTimeString(double seconds) { return GetTimeFormat(TimeSpan::FromSeconds(seconds)); }
    /// "59:59", with the hours dropped.
    static std::string GetTime(double seconds);
    /// Hours and minutes from an hour on, else minutes and seconds: "01:02".
    static std::string GetItemTimeFormat(int64_t totalSeconds);
    /// "3h" or "45m".
    static std::string GetShopTimeFormat(int64_t totalSeconds);
    /// "1d 0h", "1h 0m", "1m 0s", "59s", or `zeroTemp`.
    static std::string GetEventCountdownFormat(int64_t time, std::string_view zeroTemp = "Finished");
    /// "1d 0h", "1h 0m", "1m 0s" or "59s", in the player's language: "1д 0ч".
    static std::string GetRemainTimeDHMString(double seconds);
    /// The same without a trailing zero: "1h", "1h 1m".
    static std::string GetRemainTimeDHMString_2(double seconds, bool localized = false);
    /// "25h1m".
    static std::string GetRemainTimeHMString(double seconds, bool localized = false);
    /// Up to so many units, from the largest that is not zero: "1D 1H".
    static std::string GetTimeDHMSString(double totalSeconds, int maxShowCount = 2, bool keepZero = true,
                                         bool upperSuffix = true);
    /// "59:59", "01:00:00", "1 day" or "1d 1h".
    static std::string GetLifeTimeFormat(int64_t totalSeconds) {
        return GetRemainingTimeFormat(totalSeconds, 's', 'm');
    }
    /// `unit` is that of the time: 'd', 'h', 'm' or 's'. `style` is 'l' (long), 'm' (medium) or 's' (short).
    static std::string GetRemainingTimeFormat(int64_t totalTime, char unit = 's', char style = 's');
    /// The seconds within the minute, as `7.25"`.
    static std::string Parse2FloatSecond(const TimeSpan& span);
    /// The word for "d", "h", "m" or "s".
    static std::string GetTimeUnit(std::string_view unit, bool localized = true);
};

}  // namespace nuvora
