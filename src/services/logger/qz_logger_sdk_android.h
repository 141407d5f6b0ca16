/*
 * Carries the facade's calls to the logger library that the host provides. Apart from SetIDFA,
 * each call looks the library up and forwards its arguments. Event and purchase parameters are
 * first written out as one string, while ad reports cross as they are. The object has no fields,
 * so it remembers nothing between calls.
 */
#pragma once

#include "platform/host.h"
#include "services/logger/iqz_logger_sdk.h"
#include "services/logger/sdk_utils_android.h"

namespace nuvora::QZLogger {

/// Passes every call over the host bridge to the logger library.
class QZLoggerSDKAndroid final : public IQZLoggerSDK {
public:
    std::string GetCustomerUserId() override { return Library().GetCustomerUserId(); }
    std::string GetObfuscatedAccountId() override { return Library().GetObfuscatedAccountId(); }
    std::string GetObfuscatedProfileId() override { return Library().GetObfuscatedProfileId(); }
    // The names differ by a letter: InitializedSDK in the interface, InitializeSDK in the library.
    void InitializedSDK() override { Library().InitializeSDK(); }
    void SetAdMediation(const std::string& adMediation) override { Library().SetAdMediation(adMediation); }
    void SetVerboseLogging(bool isVerboseLogging) override { Library().SetVerboseLogging(isVerboseLogging); }
    void SetIsDebugMode(bool isDebugMode) override { Library().SetDebugMode(isDebugMode); }
    void SetBaseUrlString(const std::string& baseUrlString) override { Library().SetBaseUrlString(baseUrlString); }
    void SetUserId(const std::string& userId) override { Library().SetUserId(userId); }
    void SetUserGroup(const std::string& userGroup) override { Library().SetUserGroup(userGroup); }
    void SetAppsflyerDeviceId(const std::string& deviceId) override { Library().SetAppsflyerDeviceId(deviceId); }
    void SetAdjustDeviceId(const std::string& deviceId) override { Library().SetAdjustDeviceId(deviceId); }
    // Does nothing: the IDFA is an identifier of Apple's platforms, so there is none to pass on
    // here.
    void SetIDFA(const std::string&) override {}
    void SetUserRegisterTime(int64_t time) override { Library().SetUserRegisterTime(time); }
    void SetUserRegisterVersion(const std::string& version) override { Library().SetUserRegisterVersion(version); }
    void LogEvent(const std::string& eventName, const EventParameters& parameters) override {
        // The library takes a name and one text, and the order of the parameters is kept in that
        // text.
        Library().LogEvent(eventName, SDKUtilsAndroid::ConvertDictionaryToJavaString(parameters));
    }
    void LogPurchase(const std::string& eventName, const EventParameters& parameters) override {
        Library().LogPurchase(eventName, SDKUtilsAndroid::ConvertDictionaryToJavaString(parameters));
    }
    void LogAdImpression(const LoggedAd& ad) override { Library().LogAdImpression(ad); }
    void LogAdClick(const LoggedAd& ad) override { Library().LogAdClick(ad); }
    void Flush() override { Library().Flush(); }

private:
    // Looked up anew for each call, so building this object, as the facade's constructor does,
    // does not touch the host.
    static LoggerLibrary& Library() { return Host::Get<LoggerLibrary>(); }
};

}  // namespace nuvora::QZLogger
