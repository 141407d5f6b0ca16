#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nuvora::art {

/// One plank of the catalogue. `PlankShape(entry.recipe)` builds its geometry.
struct PlankEntry {
    /// The `jam_id` of level files, from 1.
    int id = 0;
    std::string name;
    std::string family;
    std::string recipe;
    int line = 0;

    std::string SpriteKey() const;
};

/// Reads content/planks.txt, with its loops unrolled. Throws ContentError.
std::vector<PlankEntry> ReadPlankCatalogue(const std::filesystem::path& file);

}  // namespace nuvora::art
