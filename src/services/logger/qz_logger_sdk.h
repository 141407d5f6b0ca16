/*
 * Gives the game one shared logger, reached through Instance(), that hands each call to the
 * implementation it owns behind IQZLoggerSDK. Settings and events go straight through. A mediation
 * provider first becomes its name, the separate arguments of an ad report become one LoggedAd, and
 * the verbose switch is also kept here.
 */
#pragma once

#include <memory>
#include <string>

#include "services/logger/iqz_logger_sdk.h"
#include "services/logger/quazo_singleton.h"

namespace nuvora::QZLogger {

// The enumerators' names are themselves the texts that are passed on, so renaming one changes what
// the logger library receives.
enum class LoggerMediationProvider { max, gromore, ironsource, topon };

/// The names that the logger's backend has for ad formats.
struct QZLoggerAdFormat {
    // The ad methods below take the format as plain text and do not check it against these names.
    static constexpr const char* Rewarded = "rewarded";
    static constexpr const char* Interstitial = "interstitial";
    static constexpr const char* Banner = "banner";
    static constexpr const char* Native = "native";
    static constexpr const char* UnKnown = "unknown";
};

/// The game's only route to the logger library, which takes its events and ad impressions.
class QZLoggerSDK final : public QuazoSingleton<QZLoggerSDK> {
public:
    static constexpr const char* VERSION = "5.1";

    // Defined in the .cpp, so that users of this header do not pull in the Android implementation.
    QZLoggerSDK();

    std::string GetCustomerUserId() { return m_LoggerSDK->GetCustomerUserId(); }
    std::string GetObfuscatedAccountId() { return m_LoggerSDK->GetObfuscatedAccountId(); }
    std::string GetObfuscatedProfileId() { return m_LoggerSDK->GetObfuscatedProfileId(); }

    // Start-up calls the address, mediation, debug and verbose setters before this, and SetUserId
    // too when an id is known.
    void InitializeSDK() { m_LoggerSDK->InitializedSDK(); }
    void SetAdMediation(LoggerMediationProvider mediationProvider);
    void SetVerboseLogging(bool isVerboseLogging);
    bool IsVerboseLogging() const { return m_isVerboseLogging; }
    void SetIsDebugMode(bool isDebugMode) { m_LoggerSDK->SetIsDebugMode(isDebugMode); }
    void SetBaseUrlString(const std::string& baseUrlString) { m_LoggerSDK->SetBaseUrlString(baseUrlString); }
    void SetUserId(const std::string& userId) { m_LoggerSDK->SetUserId(userId); }
    void SetUserGroup(const std::string& userGroup) { m_LoggerSDK->SetUserGroup(userGroup); }
    void SetAppsflyerDeviceId(const std::string& deviceId) { m_LoggerSDK->SetAppsflyerDeviceId(deviceId); }
    void SetAdjustDeviceId(const std::string& deviceId) { m_LoggerSDK->SetAdjustDeviceId(deviceId); }
    void SetIDFA(const std::string& idfa) { m_LoggerSDK->SetIDFA(idfa); }
    void SetUserRegisterTime(int64_t time) { m_LoggerSDK->SetUserRegisterTime(time); }
    void SetUserRegisterVersion(const std::string& version) { m_LoggerSDK->SetUserRegisterVersion(version); }

    void LogEvent(const std::string& eventName, const EventParameters& parameters = {}) {
        m_LoggerSDK->LogEvent(eventName, parameters);
    }
    void LogAdImpression(const std::string& adFormat, const std::string& adUnitId, const std::string& platform,
                         const std::string& placementId, double revenue, const std::string& currencyCode) {
        // The braces fill LoggedAd by position, and the first four arguments are all strings, so
        // two swapped ones would still compile.
        m_LoggerSDK->LogAdImpression({adFormat, adUnitId, platform, placementId, revenue, currencyCode});
    }
    void LogAdClick(const std::string& adFormat, const std::string& adUnitId, const std::string& platform,
                    const std::string& placementId, double revenue, const std::string& currencyCode) {
        m_LoggerSDK->LogAdClick({adFormat, adUnitId, platform, placementId, revenue, currencyCode});
    }
    void Flush() { m_LoggerSDK->Flush(); }

private:
    std::unique_ptr<IQZLoggerSDK> m_LoggerSDK;
    // A copy for IsVerboseLogging(), since the interface has a setter but no getter.
    bool m_isVerboseLogging = false;
};

}  // namespace nuvora::QZLogger
