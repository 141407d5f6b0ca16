#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/json.h"
#include "platform/http.h"

namespace nuvora {

/// One prepared request to the game backend.
struct ClientRequestModel {
    std::string endpoint;
    std::string method;
    HttpHeaders headers;
    std::string body;
};

/// The client of the game backend. Payloads travel encrypted both ways; version 2 of the protocol
/// has its own key and names the user. The keys and origins are the settings below "backend".
class ClientHttp final {
public:
    /// Gets the decrypted reply. If it throws, the request fails with `Undecodable`.
    using Success = std::function<void(const std::string&)>;
    /// Gets a `Failure`, or else the server's own code.
    using Failed = std::function<void(int)>;

    enum Failure {
        TransferFailed = 0,
        EmptyReply = -1,
        NotAnObject = -2,
        NoCode = -3,
        BadCode = -4,
        Undecodable = -5,
        NoData = -6,
    };

    static constexpr int kDefaultTimeout = 60;

    /// Those who run requests; the host component adds itself.
    static Event<const ClientRequestModel&, const Success&, const Failed&, int> CallRequestEvent;

    static void HttpGet(const std::string& path, const std::string& userId, Success success, Failed failed = {},
                        bool isV2 = true, int timeout = kDefaultTimeout);

    template <class Body>
    static void HttpPost(const std::string& path, const std::string& userId, const Body& body, Success success,
                         Failed failed = {}, bool isV2 = true, int timeout = kDefaultTimeout) {
        CallRequest(CreateRequestModel(path, "POST", GetEncryptBody(body, isV2), userId, isV2), success, failed,
                    timeout);
    }

    template <class Body>
    static void HttpPut(const std::string& path, const std::string& userId, const Body& body, Action success,
                        Failed failed = {}, bool isV2 = true, int timeout = kDefaultTimeout) {
        CallRequest(CreateRequestModel(path, "PUT", GetEncryptBody(body, isV2), userId, isV2), IgnoringReply(success),
                    failed, timeout);
    }

    template <class Body>
    static std::string GetEncryptBody(const Body& body, bool isV2 = true) {
        return Encrypt(ToJsonText(body), isV2);
    }
    static HttpHeaders GetHeaders(const std::string& method, const std::string& encryptBody, const std::string& userId,
                                  bool isV2 = true);
    static ClientRequestModel CreateRequestModel(const std::string& path, const std::string& method,
                                                 const std::optional<std::string>& encryptBody,
                                                 const std::string& userId, bool isV2 = true);
    static void CallRequest(const ClientRequestModel& request, const Success& success, const Failed& failed,
                            int timeout);
    /// Performs one request. It never calls back once `owner` is gone.
    static void Request(Ref<Object> owner, const ClientRequestModel& request, Success success, Failed failed,
                        int timeout);

    static Success IgnoringReply(Action success);

private:
    static std::string Encrypt(const std::string& json, bool isV2);
    static void CheckSceneObj();
};

}  // namespace nuvora
