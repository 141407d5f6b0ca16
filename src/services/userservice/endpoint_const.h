#pragma once

namespace nuvora::QZUserService {

struct Endpoint {
    const char* method;
    const char* path;
};

/// The user service's endpoints. The development and the live service differ only in their host.
struct EndpointConst {
    static constexpr Endpoint kSignUp{"POST", "/user-api/v2/user/sign-in"};
    static constexpr Endpoint kLogin{"POST", "/user-api/v2/user/login/{user_id}"};
    static constexpr Endpoint kUpdateUserData{"POST", "/user-api/v2/user/{user_id}"};
    static constexpr Endpoint kFetchMail{"GET", "/user-api/user/{user_id}/inbox"};
    static constexpr Endpoint kUpdateMailStatus{"POST", "/user-api/user/{user_id}/mail"};
    static constexpr Endpoint kClaimReward{"POST", "/user-api/user/{user_id}/reward/claim"};
    static constexpr Endpoint kBindSNS{"POST", "/user-api/user/{user_id}/sdk/sns"};
    static constexpr Endpoint kPreArchive{"POST", "/user-api/user/{user_id}/sdk/archive"};
    static constexpr Endpoint kPostArchive{"POST", "/user-api/user/{user_id}/sdk/archive_status"};
    static constexpr Endpoint kFetchArchive{"GET", "/user-api/user/{user_id}/sdk/archive"};
    static constexpr Endpoint kFetchThirdPartyArchive{"POST", "/user-api/user/{user_id}/sdk/sns-archive"};
};

}  // namespace nuvora::QZUserService
