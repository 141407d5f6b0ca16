/*
 * Sets out what the game can tell and ask an analytics library that the host supplies. Identity
 * and configuration go in through setters, events and purchases as a name with JSON text, and ads
 * as a record with typed fields. The logging calls return nothing, so a caller cannot learn from
 * them whether an entry arrived.
 */
#pragma once

#include <cstdint>
#include <string>

namespace nuvora {

struct LoggedAd {
    std::string adFormat;
    std::string adUnitId;
    std::string platform;
    std::string placementId;
    // Means something only together with `currencyCode`, which starts out empty and has to be
    // filled in too.
    double revenue = 0;
    std::string currencyCode;
};

/// The host's analytics library. Parameters reach it as the text of a JSON object.
class LoggerLibrary {
public:
    virtual ~LoggerLibrary() = default;

    virtual std::string GetCustomerUserId() = 0;
    virtual std::string GetObfuscatedAccountId() = 0;
    virtual std::string GetObfuscatedProfileId() = 0;

    virtual void InitializeSDK() = 0;
    virtual void SetAdMediation(const std::string& adMediation) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetDebugMode(bool debug) = 0;
    virtual void SetBaseUrlString(const std::string& baseUrl) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserGroup(const std::string& userGroup) = 0;
    virtual void SetAppsflyerDeviceId(const std::string& deviceId) = 0;
    virtual void SetAdjustDeviceId(const std::string& deviceId) = 0;
    virtual void SetUserRegisterTime(int64_t time) = 0;
    virtual void SetUserRegisterVersion(const std::string& version) = 0;

    virtual void LogEvent(const std::string& name, const std::string& parameters) = 0;
    virtual void LogPurchase(const std::string& name, const std::string& parameters) = 0;
    virtual void LogAdImpression(const LoggedAd& ad) = 0;
    virtual void LogAdClick(const LoggedAd& ad) = 0;
    virtual void Flush() = 0;
};

}  // namespace nuvora
