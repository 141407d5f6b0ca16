#include "services/userservice/connection_mananger.h"

#include <fmt/core.h>

#include "platform/crypto.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "platform/wall_clock.h"
#include "services/backend/wire.h"
#include "services/userservice/qz_user_service_sdk.h"

namespace nuvora::QZUserService {
namespace {

constexpr int kNoCode = static_cast<int>(QZUserServiceCode::SDKInternalError);

std::string Key() { return Settings::GetString("backend.aes_key"); }

/// The outer object of a reply, as far as it can be read.
struct Reply {
    std::optional<int> code;
    std::optional<std::string> data;
    std::string message;

    explicit Reply(const HttpResponse& response) : message(response.error) {
        const json::Tree tree = TryParseJson<json::Tree>(response.body).value_or(nullptr);
        if (!tree) return;
        code = wire::ReadCode(*tree);
        data = wire::ReadText(*tree, "data");
        message = wire::ReadText(*tree, "message").value_or(message);
    }

    int Code() const {
        if (!code) throw std::runtime_error("The reply has no code.");
        return *code;
    }

    std::string Data() const {
        if (!data) throw std::runtime_error("The reply has no data.");
        return data->empty() ? "" : Crypto::AesEcbDecrypt(Crypto::FromBase64(*data), Key());
    }
};

void Send(const Operation& operation, const HttpRequest& request, Http::Callback handle) {
    Http::Send(request, WhileAlive(operation.Owner(), [operation, handle](const HttpResponse& response) {
                   operation.Attempt([&] { handle(response); });
               }));
}

}  // namespace

HttpRequest ConnectionMananger::Seal(std::string url, const std::string& method, const Json* payload) {
    const std::string cipher = payload ? GetEncryptBody(*payload) : "";
    HttpRequest request{.url = std::move(url), .method = method, .headers = GetHeaders(method, cipher)};
    if (payload) request.body = wire::Envelope(cipher);
    return request;
}

std::string ConnectionMananger::GetEncryptBody(const Json& body) {
    return Crypto::ToBase64(Crypto::AesEcbEncrypt(json::Dump(body), Key()));
}

HttpHeaders ConnectionMananger::GetHeaders(const std::string& method, const std::string& encryptBody) {
    const std::string timestamp = fmt::format("{:.15g}", WallClock::PreciseNowMs());
    HttpHeaders headers = wire::IdentityHeaders(timestamp);
    headers.emplace_back("Sdk-Version", QZUserServiceSDK::VERSION);
    headers.emplace_back("Request-Id", wire::RequestId(std::nullopt, timestamp, method == "GET" ? "" : encryptBody));
    headers.emplace_back("Content-Type", "application/json");
    return headers;
}

void ConnectionMananger::Request(const Operation& operation, const HttpRequest& request, Handler success,
                                 Handler failed) {
    Send(operation, request, [success, failed](const HttpResponse& response) {
        const Reply reply(response);
        if (!response.Succeeded()) return failed(reply.code.value_or(kNoCode), reply.message);
        if (reply.Code() != wire::kOk) return failed(reply.Code(), reply.message);
        success(response.status, reply.Data());
    });
}

void ConnectionMananger::NewRequest(const Operation& operation, const HttpRequest& request, Handler success,
                                    Handler failed) {
    Send(operation, request, [success, failed](const HttpResponse& response) {
        const Reply reply(response);
        if (!response.Succeeded()) return failed(response.status, reply.message);
        // A code other than success is a result by itself; it may bring data or not.
        const int code = reply.Code();
        success(code, code == wire::kOk || reply.data ? reply.Data() : "");
    });
}

void ConnectionMananger::S3Request(const Operation& operation, const HttpRequest& request, Handler success,
                                   Handler failed) {
    if (!Url::IsHttp(request.url)) throw std::runtime_error("The reply has no http or https storage address.");
    Send(operation, request, [success, failed](const HttpResponse& response) {
        (response.Succeeded() ? success : failed)(response.status, response.body);
    });
}

}  // namespace nuvora::QZUserService
