#pragma once

#include <functional>
#include <string>

#include "standins/server/envelope.h"

namespace nuvora {

class ServerState;

/// Sign-up, login and user attributes.
void AddAccountRoutes(Router& router, ServerState& state);

/// A route whose first "*" is a user id. An unknown user is refused before the endpoint runs.
Router::Handler ForKnownUser(ServerState& state,
                             std::function<Answer(const ServerRequest&, const Json& payload)> endpoint);

/// An object with the members "user" and "remote_config".
json::Tree DescribeUser(ServerState& state, const std::string& userId);

}  // namespace nuvora
