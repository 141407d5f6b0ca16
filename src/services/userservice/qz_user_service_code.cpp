#include "services/userservice/qz_user_service_code.h"

#include "base/reflect.h"

namespace nuvora::QZUserService {

NV_ENUM(QZUserServiceCode, ParamsInvalid, SDKInternalError, Success, UserNotFound, UserNotLogin, UserForceSignup,
        ThirdPartyAccountNotLinked, ThirdPartyAccountHasBeenLinked, ArchiveBehind, UserNoArchive, UserEmptyArchive,
        MailNotExist, MailExpired, MailOtherError, RewardClaimed, RewardMailNotExist, RewardNotMatch, RewardMailExpired,
        RewardOtherError)

std::string CodeName(QZUserServiceCode code) {
    const std::string_view name = EnumName(code);
    return name.empty() ? std::to_string(static_cast<int>(code)) : std::string(name);
}

}  // namespace nuvora::QZUserService
