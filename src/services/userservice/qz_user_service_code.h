#pragma once

#include <functional>
#include <string>

namespace nuvora::QZUserService {

/// The outcome of an operation. The service may report other numbers too.
enum class QZUserServiceCode : int {
    ParamsInvalid = -2,
    SDKInternalError = -1,
    Success = 200,
    UserNotFound = 20000,
    UserNotLogin = 20001,
    UserForceSignup = 20002,
    ThirdPartyAccountNotLinked = 20100,
    ThirdPartyAccountHasBeenLinked = 20201,
    ArchiveBehind = 40401,
    UserNoArchive = 40404,
    UserEmptyArchive = 40405,
    MailNotExist = 70001,
    MailExpired = 70002,
    MailOtherError = 70009,
    RewardClaimed = 70011,
    RewardMailNotExist = 70012,
    RewardNotMatch = 70013,
    RewardMailExpired = 70014,
    RewardOtherError = 70019,
};

/// The member's name, or the number for a code that has none.
std::string CodeName(QZUserServiceCode code);

/// `reply` is JSON text after a success, and mostly a message otherwise.
using Callback = std::function<void(QZUserServiceCode code, const std::string& reply)>;

}  // namespace nuvora::QZUserService
