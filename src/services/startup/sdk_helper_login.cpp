// The login, and the campaign's and region's say in the configuration that it brings.
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/user_group_controller.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/preferences.h"
#include "platform/services/crash_service.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/backend/wire.h"
#include "services/logger/qz_logger_sdk.h"
#include "services/startup/audience_overrides.h"
#include "services/startup/login_api_output.h"
#include "services/startup/sdk_helper.h"
#include "services/startup/sdk_state.h"
#include "services/userservice/qz_user_service_sdk.h"

namespace nuvora {
namespace {

using QZUserService::QZUserServiceSDK;
using Code = QZUserService::QZUserServiceCode;

/// Applies the overrides, reads the reply and reports the campaign. An unreadable one leaves no trace but the log's.
std::optional<LoginAPIOutput> ReadReply(const std::string& reply) {
    std::string& campaignConfig = SdkState::Instance().campaignConfig;
    // CheckRemoteConfig stores its result in the state before the reply has been read, so the old
    // value is kept here for the catch block to put back.
    const std::string campaignConfigBefore = campaignConfig;
    const std::string content = SdkHelper::CheckRemoteConfig(reply);
    Log::Info("[QZUserService]Remote Config:{}", wire::MaskSecrets(content));
    try {
        const json::Origin origin("the login reply");
        auto output = ParseJson<std::optional<LoginAPIOutput>>(content);
        // A reply that is just null parses without an error; throwing here sends it down the same
        // path as an unreadable one.
        if (!output) throw JsonError("it is null");
        BehaviorTrackerUtil::Instance().UpdateCampaignConfig(SdkHelper::GetCampaign(),
                                                             campaignConfig.empty() ? "default" : campaignConfig);
        return output;
    } catch (const JsonError& error) {
        Log::Error("[QZUserService]The login reply cannot be read: {}", error.what());
        campaignConfig = campaignConfigBefore;
        return std::nullopt;
    }
}

void FinishLogin(Code code, const std::string& reply, const SdkHelper::LoginCallback& onLoginComplete) {
    if (code == Code::UserForceSignup) Log::Error("user_id not exist");
    // UserForceSignup is logged as an error, yet its reply is adopted like that of a success. For
    // other codes the reply is not read at all.
    const bool accepted = code == Code::Success || code == Code::UserForceSignup;
    const bool success = accepted && SdkHelper::ConvertLoginOutput(true, reply);
    if (success) SdkHelper::OnLoginComplete();
    // An accepted code whose reply cannot be read is reported as SDKInternalError; a refused one
    // keeps its own name. The callback may be empty.
    if (onLoginComplete) onLoginComplete(success, CodeName(accepted && !success ? Code::SDKInternalError : code));
}

}  // namespace

void SdkHelper::Login(LoginCallback onLoginComplete) {
    SetUserGroup();
    QZUserServiceSDK::Instance().Login([onLoginComplete](Code code, const std::string& reply) {
        // Capturing by copy matters: reply is a reference, and the posted task may run after this
        // callback has returned.
        MainThread::Post([=] { FinishLogin(code, reply, onLoginComplete); });
    });
}

bool SdkHelper::IsLogin() { return SdkState::Instance().isLogin; }

void SdkHelper::SetUserGroup() {
    // The doubled braces print as single ones: group 3 gives {"user_group":"3"}, with the number
    // as a text.
    QZUserServiceSDK::Instance().UpdateUserInfo(
        fmt::format(R"({{"user_group":"{}"}})", UserGroupController::Instance().UserGroup()), {});
}

bool SdkHelper::ConvertLoginOutput(bool result, const std::string& content) {
    // With no reply to adopt, this counts as success, and the user, the configuration and isLogin
    // stay as they were.
    if (content.empty()) return true;
    const auto output = ReadReply(content);
    if (!output) return false;
    // Kept as it came, with the override keys still in it, so that ReloadConfig can apply them for
    // another campaign.
    SdkState::Instance().loginContent = content;
    SdkState::Instance().isLogin = result;
    UserInfoCache::Instance().ReloadUser(output->user);
    RemoteConfigCache::Instance().ReloadConfig(output->remote_config);
    return true;
}

void SdkHelper::OnLoginComplete() {
    const std::string userId = QZUserServiceSDK::Instance().GetUserId();
    // InitSdk could only pass on the cached id, so the services that did start now get the one
    // from the login.
    if (SdkState::Instance().buglyStarted) Host::Get<CrashService>().SetUserId(userId);
    if (SdkState::Instance().loggerStarted) QZLogger::QZLoggerSDK::Instance().SetUserId(userId);
}

std::string SdkHelper::CheckRemoteConfig(const std::string& json) {
    std::string& campaignConfig = SdkState::Instance().campaignConfig;
    try {
        const json::Tree tree = json::Parse(json);
        // Works on a copy of campaignConfig, which is written back only once all overrides have
        // been applied. A malformed one throws, the half-changed tree is dropped, and the caller
        // gets the original text.
        AudienceOverrides overrides{GetCampaign(), UserInfoCache::Instance().regionInfo.name, campaignConfig};
        overrides.JsonEnumerator(*tree);
        campaignConfig = overrides.campaignConfig;
        return json::Dump(*tree);
    } catch (const std::exception& error) {
        Log::Error("{}", wire::MaskSecrets(error.what()));
        return json;
    }
}

void SdkHelper::ReloadConfig() {
    const std::string& content = SdkState::Instance().loginContent;
    if (content.empty()) return;
    // Only the configuration is renewed: a new campaign changes neither the user record nor
    // isLogin.
    if (const auto output = ReadReply(content)) RemoteConfigCache::Instance().ReloadConfig(output->remote_config);
}

std::string SdkHelper::GetCampaign() { return Preferences::GetString(AttributionKey); }

void SdkHelper::DebugSetCampaign(const std::string& campaign) {
    Preferences::SetString(AttributionKey, campaign);
    // Takes effect at once if a login reply is held; otherwise the next login reads the stored
    // campaign.
    ReloadConfig();
}

}  // namespace nuvora
