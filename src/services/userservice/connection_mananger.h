#pragma once

#include <functional>
#include <string>

#include "base/json.h"
#include "platform/http.h"
#include "services/userservice/endpoint_const.h"
#include "services/userservice/operation.h"

namespace nuvora::QZUserService {

/// The user service's transport: it seals requests and opens replies. A reply that cannot be
/// opened, or a handler that throws, fails the operation.
class ConnectionMananger final {
public:
    using Handler = std::function<void(int code, const std::string& text)>;

    /// A request with its headers and, if there is a payload, its envelope.
    static HttpRequest Seal(std::string url, const std::string& method, const Json* payload);
    static std::string GetEncryptBody(const Json& body);
    static HttpHeaders GetHeaders(const std::string& method, const std::string& encryptBody);

    /// `success` gets the data of a reply with code 200; `failed` any other code and its message.
    static void Request(const Operation& operation, const HttpRequest& request, Handler success, Handler failed);
    /// `success` gets the code and data of every reply, the empty text for the data that one with a code other than
    /// 200 left out; `failed` is for failed transfers only.
    static void NewRequest(const Operation& operation, const HttpRequest& request, Handler success, Handler failed);
    /// A raw transfer to or from an address of the storage; handlers get the status and the body.
    static void S3Request(const Operation& operation, const HttpRequest& request, Handler success, Handler failed);
};

}  // namespace nuvora::QZUserService
