#pragma once

#include <stdexcept>
#include <string>

namespace nuvora::Plexora::Adaptive {

/// A misuse of the ad engine that names the parameter at fault.
struct ArgumentError final : std::invalid_argument {
    ArgumentError(const std::string& message, const char* parameter)
        : invalid_argument(message), Parameter(parameter) {}

    const char* Parameter;
};

}  // namespace nuvora::Plexora::Adaptive
