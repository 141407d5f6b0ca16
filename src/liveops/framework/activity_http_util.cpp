/*
 * Sends the player's profile to the backend and fetches live events, all or one, under the user's
 * id. Both fetches go through RequestEvents, which parses the reply first, so that callers get a
 * model and not text.
 */
#include "liveops/framework/activity_http_util.h"

#include "board/data/player_data_controller.h"
#include "board/data/user_base_data_controller.h"
#include "foundation/core/save_data_helper.h"
#include "platform/url.h"
#include "services/backend/client_http.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {
namespace {

const std::string& UserId() { return UserInfoCache::Instance().UserInfo().user_id; }

void RequestEvents(const std::string& query, ActivityHttpUtil::Success success, ActivityHttpUtil::Failed failed) {
    const auto read = [success](const std::string& text) {
        // The inner lambda keeps `origin` alive only for the parse; it is gone before `success`
        // runs.
        const auto result = [&text] {
            const json::Origin origin("the reply of the live events");
            // An empty optional makes `value()` throw, so `success` is not called without a model.
            return ParseJson<std::optional<ActivityRequestResultModel>>(text).value();
        }();
        if (success) success(result);
    };
    ClientHttp::HttpGet("/event-api/v2/events" + query, UserId(), read, failed);
}

}  // namespace

void ActivityHttpUtil::UploadUserInfo(Action success, Failed failed) {
    const auto uploaded = [success](const std::string&) {
        // Saved before the callback, which can therefore already read the key as true.
        SaveDataHelper::Save(kUserHasUploadedInfoKey, true);
        if (success) success();
    };
    ClientHttp::HttpPost("/game-api/info/" + Url::Escape(UserId()), UserId(), GetUserInfoRequestModel(), uploaded,
                         failed,
                         /*isV2=*/false);
}

void ActivityHttpUtil::RequestAllActivities(Success success, Failed failed) { RequestEvents("", success, failed); }

void ActivityHttpUtil::RequestSingleActivity(const std::string& eventId, Success success, Failed failed) {
    // Escaping keeps the id one query value: "a&b" goes out as "a%26b" instead of starting a
    // second parameter.
    RequestEvents("?events=" + Url::Escape(eventId), success, failed);
}

// `has_gold_pass` is not set here and so goes out as its default, false.
UserInfoRequestModel ActivityHttpUtil::GetUserInfoRequestModel() {
    const UserBaseDataController& profile = UserBaseDataController::Instance();
    return {.user_name = profile.UserName(),
            .picture_url = std::to_string(profile.AvatarIndex()),
            .frame_url = std::to_string(profile.FrameIndex()),
            .tokenLeaderboard_Frame_count = profile.TokenLeaderboardFrameCount(),
            .user_level = PlayerDataController::Instance().CurrentLevel(),
            .country = UserInfoCache::Instance().regionInfo.englishName};
}

}  // namespace nuvora
