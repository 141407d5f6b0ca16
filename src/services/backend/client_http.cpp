/*
 * Prepares, sends and judges requests to the game backend. A request is built with its payload
 * already encrypted, because the request id is computed over that ciphertext, and is then raised
 * as an event. The host component, created on first use, answers the event by calling Request,
 * which sends it over HTTP. The reply is checked step by step and decrypted, and ends in the
 * success callback or in a failure code. The host and the request counter are shared by all calls.
 */
#include "services/backend/client_http.h"

#include <algorithm>

#include "platform/app_info.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/wall_clock.h"
#include "services/backend/aes_tool.h"
#include "services/backend/client_http_scene_obj.h"
#include "services/backend/wire.h"

namespace nuvora {
namespace {

constexpr const char* kUserIdHeader = "User-Id";

Ref<ClientHttpSceneObj> sceneObject;
// Numbers requests for the failure log only; it is not sent.
int requestIndex = 1;

std::string Key(bool isV2) { return Settings::GetString(isV2 ? "backend.aes_key_v2" : "backend.aes_key"); }

std::string Origin() {
    return Settings::GetString(AppInfo::IsDebugBuild() ? "backend.develop_origin" : "backend.product_origin");
}

/// Hands a good reply to `success`; for any other, returns the failure code.
std::optional<int> Deliver(const HttpResponse& response, bool isV2, const ClientHttp::Success& success) {
    // The checks run from the outside in, and each relies on the one before: no parsing without a
    // body, no code without an object, no decrypting without data.
    if (!response.Succeeded()) return ClientHttp::TransferFailed;
    if (response.body.empty()) return ClientHttp::EmptyReply;
    const auto reply = TryParseJson<json::Tree>(response.body);
    // There are two levels here. An empty outer value means the text did not parse; a parse that
    // yields no tree passes this line and ends as NoCode on the next.
    if (!reply || (*reply && !json::IsObject(**reply))) return ClientHttp::NotAnObject;
    if (!*reply || !json::Member(**reply, "code")) return ClientHttp::NoCode;
    const auto code = wire::ReadCode(**reply);
    // An unreadable code is an empty optional, which never equals kOk, so it lands here and
    // becomes BadCode. A readable one, say 403, is passed on unchanged.
    if (code != wire::kOk) return code.value_or(ClientHttp::BadCode);
    const auto data = wire::ReadText(**reply, "data");
    if (!data) return ClientHttp::NoData;

    // ECB has no random part, so the same text under the same key gives the same ciphertext. The
    // comparison below depends on that.
    const std::string text = AESTool::DecryptString(*data, Key(isV2));
    // A sealed empty text is a legitimate reply; otherwise emptiness means that it did not decrypt.
    if (text.empty() && !data->empty() && *data != AESTool::EncryptString("", Key(isV2)))
        return ClientHttp::Undecodable;
    // The callback runs inside the try, so a reply that it cannot use counts as a failure. The
    // failed callback may then follow a success callback that had already done part of its work.
    try {
        if (success) success(text);
        return std::nullopt;
    } catch (const std::exception& error) {
        Log::Warning("[ClientHttp] A reply could not be used: {}", error.what());
        return ClientHttp::Undecodable;
    }
}

}  // namespace

Event<const ClientRequestModel&, const ClientHttp::Success&, const ClientHttp::Failed&, int>
    ClientHttp::CallRequestEvent;

void ClientHttp::HttpGet(const std::string& path, const std::string& userId, Success success, Failed failed, bool isV2,
                         int timeout) {
    CallRequest(CreateRequestModel(path, "GET", std::nullopt, userId, isV2), success, failed, timeout);
}

HttpHeaders ClientHttp::GetHeaders(const std::string& method, const std::string& encryptBody, const std::string& userId,
                                   bool isV2) {
    // Taken once, because the Timestamp header and the request id must carry the same value.
    const std::string timestamp = std::to_string(WallClock::NowMs());
    HttpHeaders headers = wire::IdentityHeaders(timestamp);
    // Besides naming the user, this header is how Request later recognises version 2 and picks the
    // key for the reply.
    if (isV2) headers.emplace(headers.begin(), kUserIdHeader, userId);
    headers.emplace_back("Request-Id", wire::RequestId(isV2 ? std::optional(userId) : std::nullopt, timestamp,
                                                       method == "GET" ? "" : encryptBody));
    headers.emplace_back("Content-Type", "application/json");
    return headers;
}

ClientRequestModel ClientHttp::CreateRequestModel(const std::string& path, const std::string& method,
                                                  const std::optional<std::string>& encryptBody,
                                                  const std::string& userId, bool isV2) {
    return {Origin() + path, method, GetHeaders(method, encryptBody.value_or(""), userId, isV2),
            wire::Envelope(encryptBody)};
}

void ClientHttp::CallRequest(const ClientRequestModel& request, const Success& success, const Failed& failed,
                             int timeout) {
    // The host has to subscribe before the event is raised, or the first request would find no
    // host to send it.
    CheckSceneObj();
    CallRequestEvent.Raise(request, success, failed, timeout);
}

void ClientHttp::Request(Ref<Object> owner, const ClientRequestModel& request, Success success, Failed failed,
                         int timeout) {
    // Read from the original headers, not from the copy filtered below: a version 2 request with
    // an empty user id loses its header there, and its reply would then be decrypted with the
    // wrong key.
    const bool isV2 = std::ranges::count(request.headers, kUserIdHeader, &HttpHeaders::value_type::first) > 0;
    HttpRequest http{.url = request.endpoint, .method = request.method, .headers = request.headers};
    std::erase_if(http.headers, [](const auto& header) { return header.first.empty() || header.second.empty(); });
    // The model of a GET also holds an envelope, built around no payload; this condition keeps it
    // from being sent.
    if ((request.method == "POST" || request.method == "PUT") && !request.body.empty()) http.body = request.body;
    http.timeoutSeconds = timeout;

    // The callbacks are captured by copy, so the closure does not depend on this call's arguments.
    // The number is fixed here, in the order of sending.
    const auto finish = [=, index = requestIndex++](const HttpResponse& response) {
        const auto failure = Deliver(response, isV2, success);
        if (!failure) return;
        Log::Info("[ClientHttp] Request {} failed with {}. {}", index, *failure, response.error);
        if (failed) failed(*failure);
    };
    Http::Send(std::move(http), WhileAlive(owner, finish));
}

ClientHttp::Success ClientHttp::IgnoringReply(Action success) {
    // The wrapper itself is never empty, so the test for a missing action has to be inside it.
    return [success](const std::string&) {
        if (success) success();
    };
}

std::string ClientHttp::Encrypt(const std::string& json, bool isV2) { return AESTool::EncryptString(json, Key(isV2)); }

void ClientHttp::CheckSceneObj() {
    if (sceneObject) return;
    sceneObject = Node::Create("ClientHttp")->Add<ClientHttpSceneObj>();
    // Init subscribes the host to the event. It runs once per host, as a second subscription would
    // send each request twice.
    sceneObject->Init();
}

}  // namespace nuvora
