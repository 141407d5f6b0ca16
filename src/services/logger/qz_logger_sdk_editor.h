/*
 * Takes the logger library's place as a scene component: setters store their values in members,
 * getters read them back, and the logging methods only print. No method waits for InitializedSDK,
 * so the calls may come in any order. The mediation name and the IDFA are dropped.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "services/logger/iqz_logger_sdk.h"

namespace nuvora::QZLogger {

/// A logger that sends nothing: it keeps its settings and, with verbose logging on, prints events.
class QZLoggerSdkEditor final : public Component, public IQZLoggerSDK {
public:
    bool IsDebugMode() const { return m_IsDebugMode; }
    bool IsVerboseLogging() const { return m_IsVerboseLogging; }
    const std::string& GetBaseUrlString() const { return m_BaseUrlString; }
    const std::string& GetUserId() const { return m_UserId; }
    const std::string& GetUserGroup() const { return m_UserGroup; }
    const std::string& GetAppsflyerDeviceId() const { return m_AppsflyerDeviceId; }
    // SetIDFA stores nothing, so there is no value to give back.
    std::string GetIDFA() const { return {}; }

    // On Android the logger library supplies these three identifiers; this class has no library to
    // ask.
    std::string GetCustomerUserId() override { return {}; }
    std::string GetObfuscatedAccountId() override { return {}; }
    std::string GetObfuscatedProfileId() override { return {}; }

    void InitializedSDK() override;
    // Dropped, because nothing in this class reads the mediation name.
    void SetAdMediation(const std::string&) override {}
    void SetVerboseLogging(bool isVerboseLogging) override { m_IsVerboseLogging = isVerboseLogging; }
    void SetIsDebugMode(bool isDebugMode) override { m_IsDebugMode = isDebugMode; }
    void SetBaseUrlString(const std::string& baseUrlString) override { m_BaseUrlString = baseUrlString; }
    void SetUserId(const std::string& userId) override { m_UserId = userId; }
    void SetUserGroup(const std::string& userGroup) override { m_UserGroup = userGroup; }
    void SetAppsflyerDeviceId(const std::string& deviceId) override { m_AppsflyerDeviceId = deviceId; }
    void SetAdjustDeviceId(const std::string& deviceId) override { m_AdjustDeviceId = deviceId; }
    void SetIDFA(const std::string&) override {}
    void SetUserRegisterTime(int64_t time) override { m_UserRegisterTime = time; }
    void SetUserRegisterVersion(const std::string& version) override { m_UserRegisterVersion = version; }

    void LogEvent(const std::string& eventName, const EventParameters& parameters) override;
    void LogPurchase(const std::string& eventName, const EventParameters& parameters) override;
    void LogAdImpression(const LoggedAd& ad) override;
    void LogAdClick(const LoggedAd& ad) override;
    void Flush() override;

protected:
    // Comes from Component, not from the logger interface: it hands this object's node to
    // Scene::Persist.
    void OnWake() override;

private:
    // The settings last as long as this component, and a later call of a setter replaces the
    // earlier value.
    std::string m_UserId;
    std::string m_UserGroup;
    std::string m_AppsflyerDeviceId;
    std::string m_AdjustDeviceId;
    bool m_IsVerboseLogging = false;
    std::string m_BaseUrlString;
    bool m_IsDebugMode = false;
    int64_t m_UserRegisterTime = 0;
    std::string m_UserRegisterVersion;
};

}  // namespace nuvora::QZLogger
