#pragma once

#include "standins/server/router.h"

namespace nuvora {

class ServerState;

/// Server time, player profiles, the list of live events, and content bundles.
void AddGameBackendRoutes(Router& router, ServerState& state);

}  // namespace nuvora
