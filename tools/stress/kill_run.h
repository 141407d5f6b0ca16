/// Kills one player's game with SIGKILL again and again. Every relaunch has to work, find the last finished store, and
/// pay no reward that the save already holds.
#pragma once

#include <cstdint>

namespace nuvora {

bool RunKills(int64_t seed, int kills);

}  // namespace nuvora
