/// Tells whether the planks of a level lie over each other so often that the solver could not keep up with them.
#pragma once

#include <optional>
#include <string>

namespace nuvora {

struct LevelModel;

/// Describes the broken rule, or gives nothing. Measures the planks' own shapes, and so needs the content; a level
/// that `FindLevelDefect` accepts is assumed.
std::optional<std::string> FindOverlappingPlanks(const LevelModel& level);

}  // namespace nuvora
