/// Memory probes for the developer tools. Where the host does not tell, the failure is logged and the answer is -1.
#pragma once

#include <cstdint>

namespace nuvora {

class AndroidMemoryUtils final {
public:
    static int64_t GetSystemAvailableMB();
    static int64_t GetAppPSS_MB();
    /// False on a host without memory information.
    static bool IsLowMemory();

private:
    /// Whether the host has memory information; asked again until it has.
    static bool Initialize();
};

}  // namespace nuvora
