/// A window size on the command line.
#pragma once

#include <string_view>

#include "base/math.h"

namespace nuvora {

/// Reads "540x960". Throws, with a line fit for the user, for anything else.
Vec2 ParseSizeOption(std::string_view text);

}  // namespace nuvora
