/*
 * Holds one JSON object in memory and moves it to and from a single preferences string. When that
 * string can't be parsed, or a reader refuses a value, the old text is copied to a side key before
 * the original is overwritten. `ReadOrRepair` then rebuilds the value from the members that the
 * reader accepts one by one.
 */
#include "foundation/core/save_file.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/preferences.h"

namespace nuvora {
namespace {

// Counts up to the first free number, so an earlier copy is not overwritten: with ".unreadable.1"
// taken, the next is ".unreadable.2".
std::string UnusedAsideKey(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string key = fmt::format("{}.unreadable.{}", path, number);
        if (!Preferences::HasKey(key)) return key;
    }
}

bool Accepts(const std::function<void(const Json&)>& read, const Json& value) try {
    read(value);
    return true;
} catch (const JsonError&) {
    return false;
}

/// Null when nothing is left.
Json AcceptedMembers(const Json& value, const std::function<void(const Json&)>& read) {
    Json accepted;
    if (!value.is_object()) return accepted;
    for (const auto& member : value.items()) {
        // Tried in an object of its own, a bad member can't spoil the others: a reader that throws
        // on "b" still leaves {"a": 1} of {"a": 1, "b": "x"}.
        if (Accepts(read, Json::object({{member.key(), member.value()}}))) accepted[member.key()] = member.value();
    }
    return accepted;
}

}  // namespace

SaveFile::SaveFile(std::string path) : _path(std::move(path)), _values(json::Make()) { Clear(); }

void SaveFile::Read() {
    const std::string stored = Preferences::GetString(_path);
    if (stored.empty()) return;
    try {
        SetRawText(stored);
    } catch (const JsonError& error) {
        const std::string aside = UnusedAsideKey(_path);
        Log::Error("[SaveData] \"{}\" can't be read and is kept as \"{}\": {}", _path, aside, error.what());
        Preferences::SetString(aside, stored);
        // `SetRawText` threw before it changed the values, so they replace the bad text here, and
        // the next launch does not set it aside again.
        Write();
        Preferences::Save();
    }
}

void SaveFile::Write() const { Preferences::SetString(_path, RawText()); }

const Json* SaveFile::Find(std::string_view key) const { return json::Member(*_values, key); }

void SaveFile::ReadOrRepair(std::string_view key, const std::function<void(const Json&)>& read) {
    const Json* stored = Find(key);
    try {
        if (stored && !stored->is_null()) read(*stored);
    } catch (const JsonError& error) {
        const std::string aside = UnusedAsideKey(_path);
        Log::Error("[SaveData] \"{}\" is damaged; the file is kept as \"{}\": {}", key, aside, error.what());
        Preferences::SetString(aside, RawText());
        // `stored` points into the values that `Set` overwrites, so the members are picked first.
        const Json repaired = AcceptedMembers(*stored, read);
        Set(key, repaired);
        Write();
        // The trials ran `read` on single members; this call hands it the accepted ones together.
        if (!repaired.is_null()) read(repaired);
    }
}

void SaveFile::Set(std::string_view key, const Json& value) { json::AddMember(*_values, key) = value; }

void SaveFile::Erase(std::string_view key) { _values->erase(std::string(key)); }

void SaveFile::Clear() { json::MakeObject(*_values); }

std::string SaveFile::RawText() const { return json::Dump(*_values); }

void SaveFile::SetRawText(std::string_view text) {
    json::Tree values = json::Parse(text);
    if (!values->is_object()) throw JsonError("a save file is an object");
    _values = std::move(values);
}

}  // namespace nuvora
