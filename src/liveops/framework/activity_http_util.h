#pragma once

#include <functional>
#include <string>

#include "base/ref.h"
#include "liveops/framework/activity_models.h"

namespace nuvora {

/// The live-ops calls to the game backend. Any callback may be empty; `failed` gets the code of
/// `ClientHttp`.
class ActivityHttpUtil final {
public:
    using Success = std::function<void(const ActivityRequestResultModel&)>;
    using Failed = std::function<void(int)>;

    /// The save key that is true once the server has the player's profile.
    static constexpr const char* kUserHasUploadedInfoKey = "UserHasUploadedInfo";

    static void UploadUserInfo(Action success = {}, Failed failed = {});
    static void RequestAllActivities(Success success, Failed failed = {});
    static void RequestSingleActivity(const std::string& eventId, Success success, Failed failed = {});

    static UserInfoRequestModel GetUserInfoRequestModel();
};

}  // namespace nuvora
