/// Turns the tables of content/texts into the asset "LocalizationConfig". A line holds one text in every language:
///
///     English | French | German | Spanish | Portuguese | Russian | Simplified Chinese
#pragma once

#include <filesystem>

namespace nuvora {

class Pack;

/// Fails a line that lacks a language, whose translations differ in their placeholders or tags, that has a character
/// which no font can draw, or whose English text another line translates differently.
void PackTexts(const std::filesystem::path& contentDir, Pack& pack);

}  // namespace nuvora
