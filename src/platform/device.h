#pragma once

#include <cstdint>
#include <string>

namespace nuvora {

struct RegionInfo {
    /// The two-letter country code, in upper case.
    std::string name;
    std::string englishName;
};

struct MemoryInfo {
    int64_t availableBytes = 0;
    bool isLow = false;
};

/// The machine and its user's locale. The settings "device.id" and "device.locale" (such as
/// "de_DE") take the place of what the host says.
class Device final {
public:
    /// Sixteen hexadecimal digits that stay the same on one machine and mean nothing to others.
    static std::string Id();
    static std::string Model();
    static std::string OperatingSystem();

    static RegionInfo Region();
    /// The language's English name ("German", "ChineseSimplified"), or "Unknown".
    static std::string Language();

    /// Both throw `std::runtime_error` when the host does not tell.
    static MemoryInfo SystemMemory();
    static int64_t ProcessMemoryKb();
    /// Hands the memory that the allocator holds free back to the host. It takes about a millisecond, so it is for
    /// moments when much has just been let go, such as between levels.
    static void ReturnFreeMemory();
    /// Has every block of some megabytes, such as a large picture or a graphics page, mapped by itself, so that it
    /// goes back to the host as soon as it is freed. The allocator otherwise raises that threshold with each large
    /// block freed, and keeps the next ones among the small, where their space stays with the process long after.
    static void ReturnLargeBlocksAtOnce();
};

}  // namespace nuvora
