/*
 * Keeps the save files opened in this run in one process-wide map, keyed by name. A file is read
 * when first asked for, and later calls work on that same object in memory. Edits reach storage
 * through `StoreData`, which writes the files and then saves the preferences, or through a store
 * requested from `GameActionCenter`.
 */
#include "foundation/core/save_data_helper.h"

#include "board/world/game_action_center.h"
#include "platform/preferences.h"

namespace nuvora {

bool SaveDataHelper::KeyExists(std::string_view key, std::string_view fileName) {
    return Open(fileName).Find(key) != nullptr;
}

void SaveDataHelper::Delete(std::string_view key, bool autoStore, std::string_view fileName, bool async) {
    Open(fileName).Erase(key);
    if (autoStore) RequestStore(async);
}

void SaveDataHelper::StoreData() {
    for (const auto& [name, file] : Files()) file.Write();
    Preferences::Save();
}

void SaveDataHelper::StoreData(std::string_view fileName) {
    // Looks the name up without opening it, since a file that was not opened has no changes to
    // write.
    const auto open = Files().find(fileName);
    if (open == Files().end()) return;
    open->second.Write();
    Preferences::Save();
}

void SaveDataHelper::ClearAllData() {
    // Opens the default file first so that it is cleared even if nothing has used it yet. Other
    // files are cleared only if they are already open.
    Open(kDefaultFile);
    for (auto& [name, file] : Files()) file.Clear();
}

SaveFile& SaveDataHelper::CreateFile(std::string_view fileName) {
    const std::string name(fileName);
    // Calling this for an open file puts a fresh object in its place, which drops changes not yet
    // stored.
    SaveFile& file = Files().insert_or_assign(name, SaveFile(name)).first->second;
    file.Read();
    return file;
}

std::string SaveDataHelper::LoadRawString(std::string_view fileName) { return Open(fileName).RawText(); }

SaveFile& SaveDataHelper::ReplaceData(std::string_view data, std::string_view fileName) {
    SaveFile& file = Open(fileName);
    file.SetRawText(data);
    StoreData(fileName);
    return file;
}

SaveFile SaveDataHelper::ConvertStringToCacheFile(std::string_view data, std::string_view fileName) {
    // This file stays outside the map, so `StoreData` doesn't write it and the open file of that
    // name is unaffected.
    SaveFile file{std::string(fileName)};
    file.SetRawText(data);
    return file;
}

SaveDataHelper::FileMap& SaveDataHelper::Files() {
    static auto& files = *new FileMap();
    return files;
}

SaveFile& SaveDataHelper::Open(std::string_view fileName) {
    const auto open = Files().find(fileName);
    return open != Files().end() ? open->second : CreateFile(fileName);
}

void SaveDataHelper::RequestStore(bool async) {
    if (async) {
        GameActionCenter::Instance().SaveGameDataAsync();
    } else {
        GameActionCenter::Instance().SaveGameDataSync();
    }
}

}  // namespace nuvora
