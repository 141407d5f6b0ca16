/*
 * Flattens JSON files into one sorted map from dotted keys to text. Each leaf is set on its own,
 * so a later file replaces just the keys that it names, and the mutex is held per key and not per
 * file. Numbers and switches are parsed from the text at each read.
 */
#include "platform/settings.h"

#include <charconv>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace nuvora {
namespace {

struct Table {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

Table& TheTable() {
    static Table table;
    return table;
}

void SetAll(const nlohmann::ordered_json& object, const std::string& prefix) {
    for (const auto& [name, value] : object.items()) {
        if (value.is_object()) {
            SetAll(value, prefix + name + ".");
        } else {
            // Strings are stored without their quotes and the rest as JSON text, so `true` and
            // "true" end up the same.
            Settings::Set(prefix + name, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
}

template <class Number>
Number GetNumber(std::string_view key, Number fallback) {
    const std::string text = Settings::GetString(key);
    // Leaves `fallback` as it was when no number can be read. Trailing text is ignored: "12px"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

}  // namespace

bool Settings::Load(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    if (!text) return false;
    // With exceptions off, broken JSON yields a discarded value, which is no object and so meets
    // the same error below.
    const auto root = nlohmann::ordered_json::parse(*text, nullptr, false, /*ignore_comments=*/true);
    if (!root.is_object()) throw std::runtime_error(path.string() + " does not hold a JSON object.");
    SetAll(root, "");
    return true;
}

void Settings::Set(std::string_view key, std::string_view value) {
    const std::lock_guard lock(TheTable().mutex);
    TheTable().values[std::string(key)] = value;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const std::lock_guard lock(TheTable().mutex);
    const auto it = TheTable().values.find(key);
    return it != TheTable().values.end() ? it->second : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    // Only the exact text "true" counts; a stored "1" is false even when the fallback is true.
    return GetString(key, fallback ? "true" : "false") == "true";
}

int Settings::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }

double Settings::GetDouble(std::string_view key, double fallback) { return GetNumber(key, fallback); }

std::vector<std::pair<std::string, std::string>> Settings::Section(std::string_view key) {
    // The dot keeps "ab.c" out of section "a", while "a.b.c" appears there as "b.c".
    const std::string prefix = std::string(key) + ".";
    const std::lock_guard lock(TheTable().mutex);
    std::vector<std::pair<std::string, std::string>> section;
    for (const auto& [name, value] : TheTable().values) {
        if (name.starts_with(prefix)) section.emplace_back(name.substr(prefix.size()), value);
    }
    return section;
}

}  // namespace nuvora
