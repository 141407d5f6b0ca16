// Accounts and mail. The cloud archive is in qz_user_service_sdk_editor_archive.cpp.
#include "services/userservice/qz_user_service_sdk_editor.h"

#include "base/strings.h"
#include "engine/scene/scene.h"
#include "platform/app_info.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "services/backend/wire.h"
#include "services/userservice/qz_user_service_sdk.h"

namespace nuvora::QZUserService {
namespace {

using Code = QZUserServiceCode;

struct DeviceInfo {
    std::string user_service_sdk_version;
    std::string bundle_id;
    std::string app_version;
    std::string app_name;
    std::optional<std::string> customer_user_id;
    std::optional<std::string> appsflyer_device_id;
    std::optional<std::string> device_token;
    NV_RECORD(DeviceInfo, user_service_sdk_version, bundle_id, app_version, app_name, customer_user_id,
              appsflyer_device_id, device_token)
};

/// Null unless the text is that of a JSON object.
json::Tree ParseObject(std::string_view text) {
    const json::Tree tree = TryParseJson<json::Tree>(text).value_or(nullptr);
    return tree && json::IsObject(*tree) ? tree : nullptr;
}

json::Tree AttributesBeforeLogin() {
    const json::Tree stored = ParseObject(Preferences::GetString(QZUserServiceSDKEditor::kUserBeforeLoginPrefKey));
    return stored ? stored : json::Parse("{}");
}

/// A name that `target` already has keeps its value, even a null one.
void AddMissingMembers(Json& target, const Json& source) {
    json::ForEachMember(source, [&target](const std::string& name, const Json& value) {
        if (!json::Member(target, name)) json::SetTree(json::AddMember(target, name), value);
    });
}

/// The same, except that a null in `target` takes the value: a device field that this run does not know yet, such as
/// a push token given before the first login, goes with what was stored.
void FillMembers(Json& target, const Json& source) {
    json::ForEachMember(source, [&target](const std::string& name, const Json& value) {
        Json& member = json::AddMember(target, name);
        if (json::IsNull(member)) json::SetTree(member, value);
    });
}

const Json& Required(const Json& object, const std::string& key) {
    if (const Json* member = json::Member(object, key)) return *member;
    throw std::runtime_error("The reply has no " + key + ".");
}

}  // namespace

void QZUserServiceSDKEditor::OnWake() {
    Scene::Persist(GetNode());
    _isTestMode = Settings::GetBool("user_service.test_mode");
}

std::string QZUserServiceSDKEditor::GetUserId() { return Preferences::GetString(kUserIdPrefKey); }

void QZUserServiceSDKEditor::SyncUserId(const std::string& userId) {
    if (!Trim(userId).empty()) Preferences::SetString(kUserIdPrefKey, userId);
}

void QZUserServiceSDKEditor::SetBaseUrlString(const std::string& baseUrlString) { _baseUrlString = baseUrlString; }

void QZUserServiceSDKEditor::SetCustomerUserId(const std::string& customerUserId) { _customerUserId = customerUserId; }

void QZUserServiceSDKEditor::SetAppsflyerDeviceId(const std::string& appsflyerDeviceId) {
    _appsflyerDeviceId = appsflyerDeviceId;
}

void QZUserServiceSDKEditor::SetDeviceToken(const std::string& deviceToken) {
    _deviceToken = deviceToken;
    if (!Trim(deviceToken).empty()) UpdateUserInfo(ToJsonText(TextMembers{{"device_token", deviceToken}}), {});
}

std::string QZUserServiceSDKEditor::GetUserInfo() { return Preferences::GetString(kUserInfoPrefKey, "{}"); }

std::string QZUserServiceSDKEditor::GetOnlineParams() { return Preferences::GetString(kUserEnvPrefKey, "{}"); }

void QZUserServiceSDKEditor::SetUserId(const std::string& userId, Callback callback) {
    const Operation operation(this, callback);
    if (Trim(userId).empty()) return operation.Finish(Code::ParamsInvalid, "user id is invalid.");
    HttpRequest request = Prepare(EndpointConst::kUpdateUserData, SimulateDeviceInfo().get());
    request.url = Address(EndpointConst::kUpdateUserData, userId);
    Exchange(operation, request, "set user id", SaveUserData);
}

void QZUserServiceSDKEditor::UpdateUserInfo(const std::string& userInfo, Callback callback) {
    const Operation operation(this, callback);
    const json::Tree attributes = ParseObject(userInfo);
    if (!attributes) return operation.Refuse(Code::ParamsInvalid, "user info is not json.");
    if (!IsLoggedIn()) {
        const json::Tree waiting = AttributesBeforeLogin();
        AddMissingMembers(*waiting, *attributes);
        Preferences::SetString(kUserBeforeLoginPrefKey, json::Dump(*waiting));
    }
    if (!RequireLogin(operation)) return;
    Exchange(operation, Prepare(EndpointConst::kUpdateUserData, attributes.get()), "set user info", SaveUserData);
}

void QZUserServiceSDKEditor::Login(Callback callback) {
    const Operation operation(this, callback);
    const json::Tree payload = SimulateDeviceInfo();
    FillMembers(*payload, *AttributesBeforeLogin());
    const HttpRequest request = Prepare(EndpointConst::kLogin, payload.get());
    if (!IsLoggedIn()) return SignUp(operation, request, Code::Success);

    const auto success = [operation](int, const std::string& data) {
        Log::Info("login succeed");
        SaveUserData(data);
        operation.Finish(Code::Success, data);
    };
    const auto failed = [this, operation, request](int code, const std::string& message) {
        Log::Info("login failed.{}", message);
        if (Code{code} != Code::UserNotFound) return operation.Fail(message);
        ForgetUser();
        SignUp(operation, request, Code::UserForceSignup);
    };
    ConnectionMananger::Request(operation, request, success, failed);
}

void QZUserServiceSDKEditor::SignUp(const Operation& operation, HttpRequest request, QZUserServiceCode outcome) {
    const auto success = [operation, outcome](int, const std::string& data) {
        Log::Info("signup succeed");
        SaveUserData(data);
        if (outcome == Code::UserForceSignup) Preferences::DeleteKey(kOriginalUserIdPrefKey);
        operation.Finish(outcome, data);
    };
    const auto failed = [operation](int, const std::string& message) {
        Log::Info("signup failed{}", message);
        operation.Fail(message);
    };
    request.url = Address(EndpointConst::kSignUp, "");
    ConnectionMananger::Request(operation, request, success, failed);
}

void QZUserServiceSDKEditor::ForgetUser() {
    Preferences::SetString(kOriginalUserIdPrefKey, GetUserId());
    for (const char* key : {kUserIdPrefKey, kUserInfoPrefKey, kUserEnvPrefKey}) Preferences::DeleteKey(key);
}

void QZUserServiceSDKEditor::FetchMails(int64_t latestReceivedTime, Callback callback) {
    const Operation operation(this, callback);
    if (!RequireLogin(operation)) return;
    HttpRequest request = Prepare(EndpointConst::kFetchMail);
    if (latestReceivedTime > 0) request.url += fmt::format("?latest_received_time={}", latestReceivedTime);
    Exchange(operation, request, "fetch mail");
}

void QZUserServiceSDKEditor::UpdateMailStatus(const Json& parameters, Callback callback) {
    const Operation operation(this, callback);
    if (!RequireLogin(operation)) return;
    Exchange(operation, Prepare(EndpointConst::kUpdateMailStatus, &parameters), "update mail status");
}

void QZUserServiceSDKEditor::ClaimReward(const Json& parameters, Callback callback) {
    const Operation operation(this, callback);
    if (!RequireLogin(operation)) return;
    Exchange(operation, Prepare(EndpointConst::kClaimReward, &parameters), "claim reward");
}

void QZUserServiceSDKEditor::LinkThirdPartyAccount(const std::string& type, const std::string& snsId,
                                                   Callback callback) {
    const Operation operation(this, callback);
    if (!RequireAccount(operation, type, snsId)) return;
    const auto answered = [operation](int code, const std::string& data) {
        if (Code{code} == Code::ThirdPartyAccountHasBeenLinked) return AdoptLinkedUser(operation, data);
        if (Code{code} == Code::Success) Log::Info("bind sns succeed{}", wire::MaskSecrets(data));
        if (Code{code} != Code::Success && Code{code} != Code::UserNotFound) return operation.Fail();
        operation.Finish(Code{code}, data);
    };
    ConnectionMananger::NewRequest(
        operation, Prepare(EndpointConst::kBindSNS, {{"type", type}, {"sns_id", snsId}, {"user_id", GetUserId()}}),
        answered, operation.FailWithText());
}

/// The outside account belongs to another user, who now becomes the local one, archive and all.
void QZUserServiceSDKEditor::AdoptLinkedUser(const Operation& operation, const std::string& data) {
    const json::Tree reply = json::Parse(data);
    const auto url = wire::ReadText(Required(*reply, "archive"), "archive_url");
    const auto adopt = [operation, reply](int, const std::string& content) {
        json::SetText(json::AddMember(json::AddMember(*reply, "archive"), "content"), content);
        const std::string result = json::Dump(*reply);
        SaveUserData(result);
        operation.Finish(Code::ThirdPartyAccountHasBeenLinked, result);
    };
    if (!url || url->empty()) return adopt(0, "");
    ConnectionMananger::S3Request(operation, {.url = *url}, adopt, operation.FailWithText());
}

void QZUserServiceSDKEditor::Exchange(const Operation& operation, const HttpRequest& request, const std::string& what,
                                      Step onData) {
    const auto success = [operation, what, onData](int, const std::string& data) {
        Log::Info("{} succeed{}", what, wire::MaskSecrets(data));
        if (onData) onData(data);
        operation.Finish(Code::Success, data);
    };
    const auto failed = [operation, what](int code, const std::string& message) {
        Log::Info("{} failed{}", what, message);
        operation.Finish(Code{code} == Code::UserNotFound ? Code::UserNotFound : Code::SDKInternalError, message);
    };
    ConnectionMananger::Request(operation, request, success, failed);
}

bool QZUserServiceSDKEditor::IsLoggedIn() { return !Trim(GetUserId()).empty(); }

bool QZUserServiceSDKEditor::RequireLogin(const Operation& operation) {
    if (IsLoggedIn()) return true;
    operation.Refuse(Code::UserNotLogin, "user not login.");
    return false;
}

bool QZUserServiceSDKEditor::RequireAccount(const Operation& operation, const std::string& type,
                                            const std::string& snsId) {
    if (!RequireLogin(operation)) return false;
    if (!type.empty() && !snsId.empty()) return true;
    operation.Refuse(Code::ParamsInvalid, "type or snsId is invalid");
    return false;
}

json::Tree QZUserServiceSDKEditor::SimulateDeviceInfo() const {
    json::Tree info = json::Make();
    ToJson(*info, DeviceInfo{QZUserServiceSDK::VERSION, AppInfo::Identifier(), AppInfo::Version(),
                             AppInfo::ProductName(), _customerUserId, _appsflyerDeviceId, _deviceToken});
    return info;
}

void QZUserServiceSDKEditor::SaveUserData(const std::string& result) {
    const json::Tree reply = json::Parse(result);
    if (!json::IsObject(*reply)) throw std::runtime_error("The reply is no object.");
    // A member that is left out counts as null.
    const Json* user = json::Member(*reply, "user");
    const Json* config = json::Member(*reply, "remote_config");
    if (user && !json::IsNull(*user)) {
        const std::string userId = wire::ReadText(*user, "user_id").value_or("");
        if (Trim(userId).empty()) throw std::runtime_error("The reply has no user_id.");
        Preferences::SetString(kUserIdPrefKey, userId);
        Preferences::SetString(kUserInfoPrefKey, json::Dump(*user));
    }
    if (config && !json::IsNull(*config)) Preferences::SetString(kUserEnvPrefKey, json::Dump(*config));
    Preferences::DeleteKey(kUserBeforeLoginPrefKey);
}

std::string QZUserServiceSDKEditor::Address(const Endpoint& endpoint, const std::string& userId) const {
    const std::string label =
        Settings::GetString(_isTestMode ? "user_service.develop_label" : "user_service.product_label");
    return fmt::format("https://{}.{}{}", label, _baseUrlString,
                       ReplaceAll(endpoint.path, "{user_id}", Url::Escape(userId)));
}

HttpRequest QZUserServiceSDKEditor::Prepare(const Endpoint& endpoint, const Json* payload) {
    return ConnectionMananger::Seal(Address(endpoint, GetUserId()), endpoint.method, payload);
}

HttpRequest QZUserServiceSDKEditor::Prepare(const Endpoint& endpoint, const TextMembers& payload) {
    const json::Tree tree = json::Make();
    ToJson(*tree, payload);
    return Prepare(endpoint, tree.get());
}

}  // namespace nuvora::QZUserService
