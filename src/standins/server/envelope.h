#pragma once

#include <functional>
#include <string>

#include "base/json.h"
#include "standins/server/router.h"

namespace nuvora {

/// What an enveloped endpoint says: a code, and a payload as JSON text.
struct Answer {
    int code = 200;
    std::string data = "{}";
    std::string message = "OK";

    static Answer Refuse(int code, std::string message) { return {code, "{}", std::move(message)}; }
    static Answer UserNotFound() { return Refuse(20000, "user not found"); }
};

enum class Protocol { V1, V2 };

/// Makes a route of an endpoint that speaks the encrypted protocol: checks the request id, opens
/// the envelope (a GET has an empty object for its payload) and seals the answer. A payload that
/// does not fit the endpoint's record is refused.
///
/// This shares no code with the game's clients, so that a mistake in one shows in the other.
Router::Handler Enveloped(Protocol protocol, std::function<Answer(const ServerRequest&, const Json& payload)> endpoint);

}  // namespace nuvora
