/*
 * Reads the translation tables line by line, checks each row and packs the good ones as a single
 * JSON asset. Rows from all files meet in one map by their English text, which finds contradicting
 * lines across files and sorts the output. Column order ties everything together: a row's index is
 * also the index into `kLanguages` and into the models of the config.
 */
#include "packer/pack_texts.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "base/json.h"
#include "base/strings.h"
#include "engine/text/font.h"
#include "foundation/localisation/localization_config.h"
#include "packer/pack.h"

namespace nuvora {
namespace {

/// In the order of the tables' columns, which is also that of the list in the settings.
const std::vector<LocalizationModel> kLanguages = {
    {"English", "English"},           {"French", "Français"},      {"German", "Deutsch"},
    {"Spanish", "Español"},           {"Portuguese", "Português"}, {"Russian", "Русский"},
    {"ChineseSimplified", "简体中文"}};

using Row = std::vector<std::string>;

/// Its "{0}"s and "<tags>", in any order.
std::multiset<std::string> Placeholders(const std::string& text) {
    // "{0} of <b>{1}</b>" gives "{0}", "<b>", "{1}" and "</b>". Repeats count, so a translation
    // that uses "{0}" once where English has it twice is a mistake. A bracket that is never closed
    // is ignored.
    std::multiset<std::string> found;
    for (size_t open = text.find_first_of("{<"); open != text.npos; open = text.find_first_of("{<", open + 1)) {
        const size_t close = text.find(text[open] == '{' ? '}' : '>', open);
        if (close != text.npos) found.insert(text.substr(open, close + 1 - open));
    }
    return found;
}

/// Empty when all is well.
std::string Mistake(const std::string& text, const std::string& source) {
    // The messages start with a verb because the caller puts "the French text" or the like before
    // them.
    if (text.empty()) return "is missing";
    if (Placeholders(text) != Placeholders(source)) return "has other placeholders or tags than the English one";
    for (const char32_t character : DecodeUtf8(text)) {
        if (!Font::Get().HasCharacter(character))
            return fmt::format("has \"{}\", which no font can draw", EncodeUtf8({&character, 1}));
    }
    return "";
}

std::string Mistake(const Row& row) {
    // Must come first, since the loop uses the row's indices for `kLanguages`.
    if (row.size() != kLanguages.size())
        return fmt::format("expected {} texts separated by \"|\", found {}", kLanguages.size(), row.size());
    for (size_t i = 0; i < row.size(); ++i) {
        const std::string mistake = Mistake(row[i], row.front());
        if (!mistake.empty()) return fmt::format("the {} text {}", kLanguages[i].language, mistake);
    }
    return "";
}

void AddRow(const Row& row, LocalizationConfig& config) {
    // Tables and templates write a line break as backslash and n; code may look the text up with a real one.
    const std::set<std::string> origins{row.front(), ReplaceAll(row.front(), "\\n", "\n")};
    for (const std::string& origin : origins) {
        for (size_t i = 0; i < row.size(); ++i)
            config.localizationModels[i].translationPairs.push_back({origin, row[i]});
    }
}

/// By their English text.
using Rows = std::map<std::string, Row>;

void ReadTable(const std::filesystem::path& file, Rows& rows, Pack& pack) {
    int number = 0;
    for (const std::string& line : Split(ReadSource(file), '\n')) {
        // Blank lines and comments count too, so that failures give the line as an editor shows
        // it.
        ++number;
        if (Trim(line).empty() || line.starts_with("# ")) continue;
        Row row = Split(line, '|');
        for (std::string& text : row) text = std::string(Trim(text));
        // A faulty row stays out of the asset, so its text counts as unknown to whoever looks it
        // up later.
        if (const std::string mistake = Mistake(row); !mistake.empty()) {
            pack.Fail(file, number, mistake);
        } else if (rows.try_emplace(row.front(), row).first->second != row) {
            // The row read first stays. An exact repeat of it, in this file or another, is fine.
            pack.Fail(file, number, fmt::format("\"{}\" already has a line with other translations", row.front()));
        }
    }
}

}  // namespace

void PackTexts(const std::filesystem::path& contentDir, Pack& pack) {
    Rows rows;
    for (const auto& file : SourceFiles(contentDir / "texts", ".txt")) ReadTable(file, rows, pack);
    LocalizationConfig config{kLanguages};
    for (const auto& [english, row] : rows) AddRow(row, config);
    // Added even when rows have failed, because later steps fetch this entry with `at`, which
    // throws when it is absent.
    pack.Add("configs/LocalizationConfig.asset", ToJsonText(config));
}

}  // namespace nuvora
