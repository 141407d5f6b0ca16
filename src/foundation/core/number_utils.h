/// Numbers as they stand in asset names.
#pragma once

#include <fmt/core.h>

#include <string>

namespace nuvora {

class NumberUtils final {
public:
    /// At least three digits: "007".
    static std::string GetIndexStr(int id) { return fmt::format("{:03}", id); }
};

}  // namespace nuvora
