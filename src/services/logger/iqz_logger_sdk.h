/*
 * Sets out the calls that the logger's facade makes on an implementation, of which one passes them
 * to the logger library and another keeps settings and prints events. The facade holds its
 * implementation only through this interface. Start-up hands over the settings first and then
 * calls InitializedSDK; events travel with ordered parameters, ad reports as one LoggedAd.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/logger_library.h"
#include "services/logger/event_parameters.h"

namespace nuvora::QZLogger {

/// What the logger's facade needs of an implementation.
class IQZLoggerSDK {
public:
    // The facade owns its implementation through a unique_ptr to this interface, so deleting it
    // needs a virtual destructor.
    virtual ~IQZLoggerSDK() = default;

    virtual std::string GetCustomerUserId() = 0;
    virtual std::string GetObfuscatedAccountId() = 0;
    virtual std::string GetObfuscatedProfileId() = 0;
    virtual void InitializedSDK() = 0;
    virtual void SetAdMediation(const std::string& adMediation) = 0;
    virtual void SetVerboseLogging(bool isVerboseLogging) = 0;
    virtual void SetIsDebugMode(bool isDebugMode) = 0;
    virtual void SetBaseUrlString(const std::string& baseUrlString) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserGroup(const std::string& userGroup) = 0;
    virtual void SetAppsflyerDeviceId(const std::string& deviceId) = 0;
    virtual void SetAdjustDeviceId(const std::string& deviceId) = 0;
    virtual void SetIDFA(const std::string& idfa) = 0;
    virtual void SetUserRegisterTime(int64_t time) = 0;
    virtual void SetUserRegisterVersion(const std::string& version) = 0;
    virtual void LogEvent(const std::string& eventName, const EventParameters& parameters) = 0;
    virtual void LogPurchase(const std::string& eventName, const EventParameters& parameters) = 0;
    virtual void LogAdImpression(const LoggedAd& ad) = 0;
    virtual void LogAdClick(const LoggedAd& ad) = 0;
    virtual void Flush() = 0;
};

}  // namespace nuvora::QZLogger
