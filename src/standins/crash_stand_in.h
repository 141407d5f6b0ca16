#pragma once

#include "platform/services/crash_service.h"
#include "standins/journal.h"

namespace nuvora {

/// Crash reporting on the desktop: it notes its calls and sends nothing.
class CrashStandIn final : public CrashService {
public:
    const Journal& Calls() const { return _calls; }

    void SetDebugMode(bool debug) override { _calls.Record("SetDebugMode", debug); }
    void Start(const std::string& appId) override { _calls.Record("Start", appId); }
    void EnableExceptionHandler() override { _calls.Record("EnableExceptionHandler"); }
    void SetUserId(const std::string& userId) override { _calls.Record("SetUserId", userId); }

private:
    Journal _calls{"crash"};
};

}  // namespace nuvora
