/// Gives the desktop entry and the AppStream data, which are written in English, every language of content/texts.
#pragma once

#include <filesystem>

namespace nuvora {

class Pack;

/// Writes `entry`, a `.desktop` or `.metainfo.xml` file, into `outputDir` under its own name, each of its texts
/// followed by the same in every other language: `Name`, `GenericName`, `Comment` and `Keywords` of a desktop entry;
/// `name`, `summary` and the description's paragraphs of AppStream data. A text that the tables lack fails the pack.
void PackEntry(const std::filesystem::path& entry, const std::filesystem::path& outputDir, Pack& pack);

}  // namespace nuvora
