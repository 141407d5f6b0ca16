/// What the protocols of the game backend and the user service have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "platform/http.h"

namespace nuvora::wire {

inline constexpr int kOk = 200;

/// "Platform", "Bundle-Id", "Client-Version", "Timestamp" and "App-Name".
HttpHeaders IdentityHeaders(const std::string& timestamp);
/// The server works this out too, and refuses a request whose id differs. Only version 2 of the
/// game backend has a `userId`.
std::string RequestId(const std::optional<std::string>& userId, std::string_view timestamp, std::string_view cipher);
/// The body that carries an encrypted payload.
std::string Envelope(const std::optional<std::string>& cipher);

/// A reply's "code", which may be a number or the text of one.
std::optional<int> ReadCode(const Json& reply);
/// Nothing unless the member is there and is a text.
std::optional<std::string> ReadText(const Json& object, std::string_view key);

/// JSON text fit for the log: without the debug key and the addresses of private storage.
std::string MaskSecrets(std::string text);

}  // namespace nuvora::wire
