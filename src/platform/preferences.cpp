/*
 * Keeps the preferences as text in one in-memory store, backed by an SQLite table. Setters and
 * deletions change the map and note the key as unsaved; a save then writes just the noted keys, in
 * one transaction. Numbers are turned into text on the way in and parsed again at each read.
 * Opening and closing replace the whole store, watcher included, so a watcher has to be set after
 * `Open`.
 */
#include "platform/preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "platform/database.h"
#include "platform/log.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::optional<Database> database;
    std::map<std::string, std::string, std::less<>> values;
    // Holds keys alone: the save writes or deletes a key according to whether `values` still has
    // it.
    std::set<std::string> unsaved;
    std::function<void(bool)> watcher;
    // Cleared by every attempt, even one that fails, so that the call made each frame doesn't
    // hammer a refusing disk until something changes again.
    bool changedSinceAttempt = false;
    bool failing = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

void MarkChanged(std::string_view key) {
    TheStore().unsaved.emplace(key);
    TheStore().changedSinceAttempt = true;
}

void Load(const fs::path& path) {
    Store& store = TheStore() = {};
    Database& database = store.database.emplace(path);
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // SQLite answers with the single row "ok" for a sound file and with descriptions of the faults
    // otherwise. The `true` marks the error as damage, which sends `Open` down the path that
    // starts anew.
    if (const auto check = database.Run("PRAGMA quick_check"); check.at(0).at(0) != "ok") {
        throw DatabaseError(check[0][0], true);
    }
    for (auto& row : database.Run("SELECT key, value FROM preferences")) store.values[row[0]] = std::move(row[1]);
}

// For "p.db" it tries "p.db.damaged", then "p.db.damaged-2", "p.db.damaged-3" and so on, so an
// earlier copy is not overwritten.
fs::path KeepAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path.string(), number);
    // SQLite's side files go along, because a log left behind would lie next to a new database
    // that it doesn't belong to.
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

void WriteUnsaved(Store& store) {
    for (const std::string& key : store.unsaved) {
        if (const auto it = store.values.find(key); it != store.values.end()) {
            store.database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, it->second});
        } else {
            store.database->Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    }
}

void Commit(Store& store) {
    if (store.watcher) store.watcher(false);
    store.database->Transaction([&] { WriteUnsaved(store); });
    if (store.watcher) store.watcher(true);
}

template <class Number>
Number GetNumber(std::string_view key, Number fallback) {
    const std::string text = Preferences::GetString(key);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12" gives 12, while "12px", an empty text or a value out
    // of range gives the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

void Preferences::Open(const fs::path& path) {
    try {
        Load(path);
    } catch (const DatabaseError& error) {
        TheStore() = {};
        if (!error.IsDamaged()) {
            Log::Error("Cannot open the preferences: {}", error.what());
            throw DatabaseError(fmt::format("Cannot open {} ({}). Is the disk full?", path.string(), error.what()),
                                false);
        }
        // The rename happens while this message is put together, so it has to come before the
        // second `Load`, which needs the path to be free.
        Log::Warning("The preferences are damaged ({}); kept as {}", error.what(), KeepAside(path).string());
        Load(path);
    }
}

void Preferences::Close() {
    Save();
    TheStore() = {};
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto it = TheStore().values.find(key);
    return it != TheStore().values.end() ? it->second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto [it, added] = TheStore().values.try_emplace(std::string(key));
    // An equal value is not noted, so repeating a setting causes no write. A new key is noted even
    // when its value is empty.
    if (!added && it->second == value) return;
    it->second = value;
    MarkChanged(key);
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetFloat(std::string_view key, float value) { SetString(key, fmt::format("{}", value)); }

bool Preferences::HasKey(std::string_view key) { return TheStore().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    if (TheStore().values.erase(std::string(key)) > 0) MarkChanged(key);
}

void Preferences::DeleteAll() {
    // The keys are noted before the map is cleared, as the map is where their names come from.
    for (const auto& [key, value] : TheStore().values) MarkChanged(key);
    TheStore().values.clear();
}

bool Preferences::Save() {
    Store& store = TheStore();
    store.changedSinceAttempt = false;
    try {
        if (store.database && !store.unsaved.empty()) Commit(store);
        // Reached only when nothing was thrown, so a failed commit keeps its keys for the next
        // save. Without a database the keys are simply forgotten.
        store.unsaved.clear();
        store.failing = false;
    } catch (const DatabaseError& error) {
        // Only the first of a run of failures is logged; a save that succeeds resets the flag.
        if (!std::exchange(store.failing, true)) Log::Error("Cannot save the preferences: {}", error.what());
    }
    return !store.failing;
}

const std::map<std::string, std::string, std::less<>>& Preferences::All() { return TheStore().values; }

void Preferences::WatchStores(std::function<void(bool)> watcher) { TheStore().watcher = std::move(watcher); }

void Preferences::SaveNewChanges() {
    if (TheStore().changedSinceAttempt) Save();
}

}  // namespace nuvora
