/// Turns the tables of content/texts into the asset "LocalizationConfig". A line holds one text in every language:
///
///     English | French | German | Spanish | Portuguese | Russian | Simplified Chinese
#pragma once

#include <filesystem>

namespace nuvora {

class Pack;

/// Fails a line that lacks a language, whose translations differ in their placeholders or tags, or that has a
/// character which no font can draw. Where several lines have one English text, the first counts.
void PackTexts(const std::filesystem::path& contentDir, Pack& pack);

}  // namespace nuvora
