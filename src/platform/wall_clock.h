#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nuvora {

/// A reading of a calendar and clock, in no particular zone. As a count it is the time since
/// 1970-01-01 00:00 on that same calendar, which for a UTC reading is Unix time.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// The calendar runs from the year 1 to the year 9999: a count beyond it, as from a damaged save, reads as its end.
    static DateTime FromMs(int64_t milliseconds);
    static DateTime FromSeconds(int64_t seconds);
    /// Reads "2025-03-09", "2025-03-09 14:05" or "2025-03-09T14:05:30"; slashes may stand for dashes.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t ToMs() const;
    int64_t ToSeconds() const;
    /// Whole days since 1970-01-01: subtract two to count the midnights between them.
    int DayNumber() const;
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    /// 1 for the first of January.
    int DayOfYear() const;

    /// The midnight that began this day.
    DateTime Date() const { return {year, month, day}; }
    DateTime AddSeconds(int64_t seconds) const { return FromMs(ToMs() + seconds * 1000); }
    DateTime AddDays(int days) const { return AddSeconds(int64_t{days} * 86400); }

    /// Replaces yyyy, MM, dd, HH, mm, ss and fff (or M, d, H, m, s, unpadded) in the pattern.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
};

/// The date and time of day, and the device's time zone. Readable from any thread.
class WallClock final {
public:
    /// Unix time.
    static int64_t NowMs();
    static double PreciseNowMs();
    static int64_t NowSeconds();
    static DateTime Utc();
    static DateTime Local();

    static DateTime ToLocal(int64_t unixSeconds);
    /// The Unix time, in seconds, at which local clocks show this reading.
    static int64_t FromLocal(const DateTime& local);
    /// Seconds that local time is ahead of UTC, now or at a given instant.
    static int UtcOffset();
    static int UtcOffsetAt(int64_t unixSeconds);
    /// The same without daylight saving.
    static int StandardUtcOffset();

    /// Sets the clock, for this process only. It runs on from there with real time.
    static void SetNowMs(int64_t unixMs);
    static void SetUtc(const DateTime& utc) { SetNowMs(utc.ToMs()); }
    static void Advance(double seconds);
    /// Replaces the host's zone by one with a fixed offset in seconds.
    static void SetUtcOffset(int seconds);
    /// Has the C library take the host's zone from its file once, as the clock's own readings already do, rather than
    /// look at the file again at every conversion of a local time, of which opening a bundle makes one an entry.
    /// Changes no reading. Before any other thread starts, for it sets the environment.
    static void ReadZoneOnce();
};

}  // namespace nuvora
