/*
 * Converts the platform's memory readings to whole megabytes and turns a reading that throws into
 * a logged -1. The system readings first pass a check that remembers success; the app's own
 * reading does without it.
 */
#include "foundation/core/android_memory_utils.h"

#include "platform/device.h"
#include "platform/log.h"

namespace nuvora {
namespace {

constexpr int64_t kUnknown = -1;
constexpr int64_t kKilo = 1024;

int64_t Probe(std::string_view failurePrefix, int64_t (*read)()) {
    try {
        return read();
    } catch (const std::exception& error) {
        Log::Error("{}{}", failurePrefix, error.what());
        return kUnknown;
    }
}

// Integer division rounds down: 1,610,612,736 bytes give 1536.
int64_t AvailableMegabytes() { return Device::SystemMemory().availableBytes / (kKilo * kKilo); }

}  // namespace

bool AndroidMemoryUtils::Initialize() {
    static bool isInitialized = false;
    // Only success sticks. After a failure the flag stays false, so the next call probes and logs
    // again.
    if (!isInitialized) isInitialized = Probe("[AndroidMemoryUtils] Init Failed: ", AvailableMegabytes) != kUnknown;
    return isInitialized;
}

int64_t AndroidMemoryUtils::GetSystemAvailableMB() {
    return Initialize() ? Probe("[GetSystemAvailableMB] Error: ", AvailableMegabytes) : kUnknown;
}

int64_t AndroidMemoryUtils::GetAppPSS_MB() {
    return Probe("[GetAppPSS] Error: ", [] { return Device::ProcessMemoryKb() / kKilo; });
}

// The check comes first, so a host whose probe fails answers false before `isLow` is read.
bool AndroidMemoryUtils::IsLowMemory() { return Initialize() && Device::SystemMemory().isLow; }

}  // namespace nuvora
