#pragma once

#include <filesystem>

namespace nuvora {

class Pack;

/// Adds the sprites and atlases of the sheets in `contentDir`/art, and the planks of `contentDir`/planks.txt.
void PackArt(const std::filesystem::path& contentDir, Pack& pack);

}  // namespace nuvora
