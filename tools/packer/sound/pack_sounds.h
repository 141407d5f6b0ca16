/// Renders every recipe in content/sounds into the pack, as "game/Audio/<key>.ogg".
#pragma once

#include <filesystem>

namespace nuvora {

class Pack;

void PackSounds(const std::filesystem::path& contentDir, Pack& pack);

}  // namespace nuvora
