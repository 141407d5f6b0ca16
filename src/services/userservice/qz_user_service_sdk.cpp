#include "services/userservice/qz_user_service_sdk.h"

#include "base/strings.h"
#include "platform/preferences.h"
#include "services/userservice/qz_user_service_sdk_android.h"

namespace nuvora::QZUserService {

NV_ENUM(QZUserServiceThirdPartyType, Apple, Facebook, Google, Instagram)

QZUserServiceSDK::QZUserServiceSDK() : m_UserServiceSDK(std::make_unique<QZUserServiceSDKAndroid>()) {
    // A player who joined through the HTTP implementation keeps the account.
    if (!Trim(GetUserId()).empty()) return;
    const std::string earlierId = Preferences::GetString(kV1UserIdPrefKey);
    if (!Trim(earlierId).empty()) m_UserServiceSDK->SyncUserId(earlierId);
}

std::string QZUserServiceSDK::TypeName(QZUserServiceThirdPartyType type) { return ToLower(EnumName(type)); }

}  // namespace nuvora::QZUserService
