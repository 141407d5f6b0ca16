#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/art/bitmap.h"

namespace nuvora::art {

/// A labelled overview of the sprites whose keys start with one of the prefixes, each fitted into a square of
/// `cellSize` pixels. Planks show their outlines and seats. Throws ContentError at the first mistake in a sheet.
Bitmap DrawContactSheet(const std::filesystem::path& contentDir, const std::vector<std::string>& prefixes,
                        int cellSize);

}  // namespace nuvora::art
