/*
 * Wraps an endpoint in the encrypted protocol, so that the endpoint itself sees only a JSON object
 * and returns an Answer. A request passes from the id check through decryption and parsing to the
 * endpoint, and the answer's data is encrypted on the way back. Failures of the envelope become an
 * HTTP error, whereas an endpoint's refusal is a normal reply with its own code.
 */
#include "standins/server/envelope.h"

#include "platform/crypto.h"
#include "platform/settings.h"

namespace nuvora {
namespace {

struct RequestBody {
    std::string data;
    NV_RECORD(RequestBody, data)
};

struct ReplyBody {
    int code = 0;
    std::string message;
    std::string data;
    NV_RECORD(ReplyBody, code, message, data)
};

// The id is the Base64 form of the hexadecimal MD5 text, not of the raw digest. The order of the
// parts matters, and for a GET the cipher is empty, so the source ends in "_".
bool HasValidRequestId(const ServerRequest& request, Protocol protocol, const std::string& cipher) {
    std::string source = "request_";
    for (const char* name : {"Platform", "Bundle-Id", "Client-Version"}) source += request.Header(name) + "_";
    if (protocol == Protocol::V2) source += request.Header("User-Id") + "_";
    source += request.Header("Timestamp") + "_" + cipher;
    return Crypto::SecureEquals(request.Header("Request-Id"), Crypto::ToBase64(Crypto::Md5Hex(source)));
}

ServerReply Reject(int status, const char* message) { return {status, ToJsonText(ReplyBody{status, message, ""})}; }

}  // namespace

Router::Handler Enveloped(Protocol protocol, std::function<Answer(const ServerRequest&, const Json&)> endpoint) {
    return [protocol, endpoint](const ServerRequest& request) -> ServerReply {
        const std::string key =
            Settings::GetString(protocol == Protocol::V2 ? "backend.aes_key_v2" : "backend.aes_key");
        const bool isGet = request.method == "GET";
        try {
            const std::string cipher = isGet ? "" : ParseJson<RequestBody>(request.body).data;
            // The id covers the cipher text as received, so it is checked before anything is
            // decrypted.
            if (!HasValidRequestId(request, protocol, cipher)) return Reject(401, "wrong request id");
            const json::Tree payload =
                json::Parse(isGet ? "{}" : Crypto::AesEcbDecrypt(Crypto::FromBase64(cipher), key));
            if (!json::IsObject(*payload)) return Reject(400, "malformed request");

            const Answer answer = endpoint(request, *payload);
            const std::string sealed = Crypto::ToBase64(Crypto::AesEcbEncrypt(answer.data, key));
            // Only the data is encrypted; the code and message stay readable.
            return {200, ToJsonText(ReplyBody{answer.code, answer.message, sealed})};
        } catch (const JsonError&) {
            return Reject(400, "malformed request");
        } catch (const CryptoError&) {
            return Reject(400, "wrong envelope");
        }
    };
}

}  // namespace nuvora
