#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

namespace nuvora {

class Pack;

/// Adds the sprites and atlases of the sheets in `contentDir`/art, and the planks of `contentDir`/planks.txt.
void PackArt(const std::filesystem::path& contentDir, Pack& pack);

/// The sprite `key` as PNG files, fitted into squares with these sides: the icons for the desktop.
std::map<int, std::string> DrawIcons(const std::filesystem::path& contentDir, const std::string& key,
                                     std::span<const int> sides, Pack& pack);

}  // namespace nuvora
