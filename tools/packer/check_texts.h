/// Finds the texts that a player would see untranslated.
#pragma once

#include <filesystem>

namespace nuvora {

class Pack;

/// Fails every text with a word in it that the packed tables lack: those of the labels with a `LocalizationText` in the
/// open bundles' templates, and the literals that the code beside `contentDir` hands to a lookup function.
void CheckTexts(const std::filesystem::path& contentDir, Pack& pack);

}  // namespace nuvora
