#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "services/userservice/connection_mananger.h"
#include "services/userservice/iqz_user_service_sdk.h"

namespace nuvora::QZUserService {

/// The user service spoken over HTTP. The user's id and last known records are in the preferences.
/// Local checks answer at once, everything else in a later frame, on the main thread.
class QZUserServiceSDKEditor final : public Component, public IQZUserServiceSDK {
public:
    static constexpr const char* kUserIdPrefKey = "qz.userservice.editor.user_id";
    static constexpr const char* kOriginalUserIdPrefKey = "qz.userservice.editor.original_user_id";
    static constexpr const char* kUserInfoPrefKey = "qz.userservice.editor.user_info";
    static constexpr const char* kUserEnvPrefKey = "qz.userservice.editor.user_env";
    static constexpr const char* kUserBeforeLoginPrefKey = "qz.userservice.editor.before_login_user_info";
    static constexpr const char* kSummaryPrefKey = "qz.userservice.editor.summary";
    static constexpr const char* kContentPrefKey = "qz.userservice.editor.content";
    static constexpr const char* kSyncedPrefKey = "qz.userservice.editor.synced";

    std::string GetUserId() override;
    void SyncUserId(const std::string& userId) override;
    void SetBaseUrlString(const std::string& baseUrlString) override;
    void SetCustomerUserId(const std::string& customerUserId) override;
    void SetAppsflyerDeviceId(const std::string& appsflyerDeviceId) override;
    void SetDeviceToken(const std::string& deviceToken) override;
    std::string GetUserInfo() override;
    std::string GetOnlineParams() override;

    void SetUserId(const std::string& userId, Callback callback) override;
    void UpdateUserInfo(const std::string& userInfo, Callback callback) override;
    void Login(Callback callback) override;
    void FetchMails(int64_t latestReceivedTime, Callback callback) override;
    void UpdateMailStatus(const Json& parameters, Callback callback) override;
    void ClaimReward(const Json& parameters, Callback callback) override;
    void LinkThirdPartyAccount(const std::string& type, const std::string& snsId, Callback callback) override;
    void FetchArchive(Callback callback) override;
    void FetchThirdPartyArchive(const std::string& type, const std::string& snsId, Callback callback) override;
    void SaveArchive(const std::string& summary, const std::string& content, Callback callback) override;
    void SyncArchive(Callback callback) override;

protected:
    void OnWake() override;

private:
    struct Archive {
        std::string summary;
        std::string content;

        bool IsBlank() const;
        bool operator==(const Archive&) const = default;
    };

    using TextMembers = OrderedMap<std::string, std::optional<std::string>>;
    using Step = std::function<void(const std::string& text)>;

    bool IsLoggedIn();
    /// These two end the operation and return false unless it may go on.
    bool RequireLogin(const Operation& operation);
    bool RequireAccount(const Operation& operation, const std::string& type, const std::string& snsId);

    json::Tree SimulateDeviceInfo() const;
    /// Throws, with nothing stored, when the reply is not that of a user.
    static void SaveUserData(const std::string& result);
    std::string Address(const Endpoint& endpoint, const std::string& userId) const;
    /// For the user who is logged in.
    HttpRequest Prepare(const Endpoint& endpoint, const Json* payload = nullptr);
    HttpRequest Prepare(const Endpoint& endpoint, const TextMembers& payload);

    void SignUp(const Operation& operation, HttpRequest request, QZUserServiceCode outcome);
    void ForgetUser();
    /// A request whose reply data is the operation's result; `what` names it in the log.
    static void Exchange(const Operation& operation, const HttpRequest& request, const std::string& what,
                         Step onData = {});
    static void AdoptLinkedUser(const Operation& operation, const std::string& data);

    static Archive LocalArchive();
    static void StoreLocalArchive(const Archive& archive, bool synced);
    static void Fetch(const Operation& operation, const HttpRequest& request, bool byOutsideAccount);
    /// Tells the server of a new archive; `onAccepted` gets the reply unless the server's is newer.
    void Announce(const Operation& operation, const std::string& summary, Step onAccepted);
    void Upload(const Operation& operation, const std::string& announcement, const std::string& content,
                Action onPosted);

    std::optional<std::string> _deviceToken;
    std::optional<std::string> _appsflyerDeviceId;
    std::optional<std::string> _customerUserId;
    std::string _baseUrlString;
    bool _isTestMode = false;
};

}  // namespace nuvora::QZUserService
