/*
 * Replaces the calls of the analytics library with records in two journals that tests and tools
 * can read back. The setters, the initialization and the flush pass their argument, if they have
 * one, to the journal of calls under a camel-case name. They check no order and keep no setting,
 * so none of them changes what a later call does.
 */
#pragma once

#include "platform/services/logger_library.h"
#include "standins/journal.h"

namespace nuvora {

/// The analytics library on the desktop: events go to "reports/events.jsonl" and all other calls
/// to "reports/logger.jsonl".
class LoggerStandIn final : public LoggerLibrary {
public:
    // Both accessors lend the live journals, so a reference shows later records too and must not
    // outlive this object.
    const Journal& Events() const { return _events; }
    const Journal& Calls() const { return _calls; }

    std::string GetCustomerUserId() override;
    std::string GetObfuscatedAccountId() override;
    std::string GetObfuscatedProfileId() override;

    // Recorded like any other call: the setters below do not ask whether it came first, so a wrong
    // order shows only in the journal.
    void InitializeSDK() override { _calls.Record("initializeSDK"); }
    void SetAdMediation(const std::string& adMediation) override { _calls.Record("setAdMediation", adMediation); }
    void SetVerboseLogging(bool verbose) override { _calls.Record("setVerboseLogging", verbose); }
    void SetDebugMode(bool debug) override { _calls.Record("setDebugMode", debug); }
    void SetBaseUrlString(const std::string& baseUrl) override { _calls.Record("setBaseUrlString", baseUrl); }
    void SetUserId(const std::string& userId) override { _calls.Record("setUserId", userId); }
    void SetUserGroup(const std::string& userGroup) override { _calls.Record("setUserGroup", userGroup); }
    void SetAppsflyerDeviceId(const std::string& id) override { _calls.Record("setAppsflyerDeviceId", id); }
    void SetAdjustDeviceId(const std::string& id) override { _calls.Record("setAdjustDeviceId", id); }
    void SetUserRegisterTime(int64_t time) override { _calls.Record("setUserRegisterTime", time); }
    void SetUserRegisterVersion(const std::string& version) override {
        _calls.Record("setUserRegisterVersion", version);
    }

    void LogEvent(const std::string& name, const std::string& parameters) override;
    void LogPurchase(const std::string& name, const std::string& parameters) override;
    void LogAdImpression(const LoggedAd& ad) override;
    void LogAdClick(const LoggedAd& ad) override;
    void Flush() override { _calls.Record("flush"); }

private:
    // Two journals keep the events readable without the setup calls in between.
    Journal _events{"events"};
    Journal _calls{"logger"};
};

}  // namespace nuvora
