/*
 * Reads the catalogue of planks, one entry or one loop of entries per row. ReadPlankCatalogue
 * tracks the current family and the line number, and ReadRow expands a row into entries. Recipes
 * are stored as text and not parsed here; each entry keeps its line.
 */
#include "planks/plank_catalogue.h"

#include <fmt/format.h>

#include <fstream>

#include "base/outline.h"
#include "common/variables.h"

namespace nuvora::art {
namespace {

/// "name | recipe" or "name | loop | recipe".
void ReadRow(const std::string& row, const std::string& family, int line, std::vector<PlankEntry>& entries) {
    const auto columns = Words(row, "|");
    if (columns.size() < 2 || columns.size() > 3 || Words(columns[0]).size() != 1) {
        throw std::runtime_error("a row reads 'name | recipe' or 'name | loop | recipe'");
    }
    for (const Variables& turn : Variables().Loop(columns.size() == 3 ? columns[1] : "")) {
        // Ids count through all families in file order, so a row inserted in the middle renumbers
        // every later entry and thereby changes its SpriteKey.
        entries.push_back({static_cast<int>(entries.size()) + 1, turn.Substitute(Words(columns[0])[0]), family,
                           turn.Substitute(columns.back()), line});
    }
}

}  // namespace

// The id is padded to three digits: 7 becomes jam_007.
std::string PlankEntry::SpriteKey() const { return fmt::format("Game/Jam/jam_{:03}", id); }

std::vector<PlankEntry> ReadPlankCatalogue(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ContentError(file.string(), 0, "cannot be read");
    std::vector<PlankEntry> entries;
    std::string family, row;
    for (int line = 1; std::getline(stream, row); ++line) {
        // Skipped rows still count as lines, so errors name the true line.
        if (row.empty() || row.starts_with('#')) continue;
        try {
            if (row.starts_with('[')) {
                // The family holds for all rows up to the next heading. In "[animals]" the bracket
                // is at 8, so 7 characters are taken.
                family = row.substr(1, row.find(']') - 1);
            } else {
                ReadRow(row, family, line, entries);
            }
        } catch (const std::runtime_error& error) {
            // ReadRow knows nothing of the file, so its errors get their place here.
            throw ContentError(file.string(), line, error.what());
        }
    }
    return entries;
}

}  // namespace nuvora::art
