/// What a shipped level must be like, beyond being safe to build: tidy, fair to the eye, and true to its own counts.
#pragma once

#include <string>
#include <vector>

#include "levels/placed_plank.h"

namespace nuvora {

struct JamModel;
struct LevelModel;

namespace levels {

class PlankLibrary;

/// A sentence for each broken rule.
std::vector<std::string> FindBrokenRules(const LevelModel& level, const PlankLibrary& library);

/// The jam must name a plank of the library.
PlacedPlank Place(const JamModel& jam, const PlankLibrary& library);

}  // namespace levels
}  // namespace nuvora
