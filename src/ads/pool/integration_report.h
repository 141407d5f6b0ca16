/// The result of the ad engine's check of its own set-up.
#pragma once

#include <string>
#include <vector>

namespace nuvora::Plexora::Adaptive {

struct IntegrationReport {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;

    bool IsValid() const { return Errors.empty(); }
    std::string ToString() const;
};

}  // namespace nuvora::Plexora::Adaptive
