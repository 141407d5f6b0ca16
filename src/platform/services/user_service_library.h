/*
 * Declares the calls to an account library that the host supplies. Those without a callback pass
 * on or fetch identity, addresses and tokens; the others are requests that end in a code and a
 * reply text. As the reply comes on a foreign thread, a callback has to pass its result to the
 * main thread before touching anything that belongs there, and whatever it captures has to live
 * until then.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nuvora {

/// The host's account library: login, mail and the cloud archive. Structured values travel as
/// JSON text, and every answer comes on a thread of the library's own.
class UserServiceLibrary {
public:
    using Callback = std::function<void(int code, const std::string& reply)>;

    virtual ~UserServiceLibrary() = default;

    virtual std::string GetUserId() = 0;
    virtual void SyncUserId(const std::string& userId) = 0;
    virtual void SetBaseUrlString(const std::string& baseUrl) = 0;
    virtual void SetCustomerUserId(const std::string& customerUserId) = 0;
    virtual void SetAppsflyerDeviceId(const std::string& deviceId) = 0;
    virtual void SetDeviceToken(const std::string& deviceToken) = 0;
    virtual std::string GetUserInfo() = 0;
    virtual std::string GetUserEnv() = 0;

    // Unlike `SyncUserId`, which also takes just an id, this one reports its outcome.
    virtual void SetUserId(const std::string& userId, Callback callback) = 0;
    virtual void UpdateUserInfo(const std::string& userInfo, Callback callback) = 0;
    virtual void Login(Callback callback) = 0;
    virtual void FetchMails(int64_t latestReceivedTime, Callback callback) = 0;
    virtual void UpdateMailStatus(const std::string& parameters, Callback callback) = 0;
    virtual void ClaimReward(const std::string& parameters, Callback callback) = 0;
    virtual void LinkThirdPartyAccount(const std::string& type, const std::string& snsId, Callback callback) = 0;
    virtual void FetchArchive(Callback callback) = 0;
    virtual void FetchThirdPartyArchive(const std::string& type, const std::string& snsId, Callback callback) = 0;
    virtual void SaveArchive(const std::string& summary, const std::string& content, Callback callback) = 0;
    virtual void SyncArchive(Callback callback) = 0;
};

}  // namespace nuvora
