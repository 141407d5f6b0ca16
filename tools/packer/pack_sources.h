/// The sources that go into the bundles as they are written.
#pragma once

#include <filesystem>
#include <string>

namespace nuvora {

class Pack;

void PackSources(const std::filesystem::path& contentDir, Pack& pack);

/// Rewrites the bundle entries that a message names into the source files that they came from.
std::string BlameSources(const std::filesystem::path& contentDir, std::string message);

}  // namespace nuvora
