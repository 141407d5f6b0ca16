/// Tells whether a level record is safe to build. The board uses the record's numbers as indexes and keys, so a level
/// that fails this check is refused before anything is made from it.
#pragma once

#include <optional>
#include <string>

namespace nuvora {

struct LevelModel;

/// Describes the first broken rule, or gives nothing for a sound level. Attribute parameters are not looked at: the
/// board skips a bad attribute and plays on.
std::optional<std::string> FindLevelDefect(const LevelModel& level);

}  // namespace nuvora
