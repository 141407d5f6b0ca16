/// The content check's step for the level files and the level list.
#pragma once

#include <filesystem>

namespace nuvora {

class Pack;

/// Holds every level file to the editor's check and to `levels::FindBrokenRules`, and the list to the files.
void CheckLevels(const std::filesystem::path& sources, Pack& pack);

}  // namespace nuvora
