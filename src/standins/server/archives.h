#pragma once

#include "standins/server/router.h"

namespace nuvora {

class ServerState;

/// The cloud archive, the storage behind it, and links to outside accounts.
void AddArchiveRoutes(Router& router, ServerState& state);

}  // namespace nuvora
