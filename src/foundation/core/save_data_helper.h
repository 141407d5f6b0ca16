/// The save store: all of the player's progress, as values by key in named files. A value is anything that has a JSON
/// form. Changes land in memory; a store writes every open file in one transaction.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/json.h"
#include "foundation/core/save_file.h"

namespace nuvora {

class SaveDataHelper final {
public:
    using FileMap = std::map<std::string, SaveFile, std::less<>>;

    static constexpr std::string_view kDefaultFile = "default";

    /// Takes a snapshot of the value. With `autoStore` it is stored at the end of the frame, or at once unless `async`.
    template <class T>
    static void Save(std::string_view key, const T& value, bool autoStore = true,
                     std::string_view fileName = kDefaultFile, bool async = true) {
        const json::Tree snapshot = json::Make();
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            json::SetText(*snapshot, value);
        } else {
            ToJson(*snapshot, value);
        }
        Open(fileName).Set(key, *snapshot);
        if (autoStore) RequestStore(async);
    }

    /// Gives a copy; fields that an older record lacks take their defaults. What does not fit the type is logged
    /// and dropped, so that one damaged field costs neither the rest of its record nor the launch.
    template <class T>
    static T Load(std::string_view key, T defaultValue = {}, std::string_view fileName = kDefaultFile) {
        const auto read = [&defaultValue, key, fileName](const Json& source) {
            const json::Origin origin(std::string("the save \"").append(fileName).append("\", ").append(key));
            T value{};
            FromJson(source, value);
            defaultValue = std::move(value);
        };
        Open(fileName).ReadOrRepair(key, read);
        return defaultValue;
    }

    /// A number saved by itself under a key, read into its range as a record's field is: what lies beyond is reported
    /// with the file and key, and the default takes its place, or the nearest end for a range that clamps.
    template <json::Number N>
    static N Load(std::string_view key, N defaultValue, FieldRange range, std::string_view fileName = kDefaultFile) {
        range.field = key;
        const auto read = [&defaultValue, &range, fileName](const Json& source) {
            const json::Origin origin(std::string("the save \"").append(fileName).append("\""));
            if (!json::IsNull(source)) json::ReadInRange(source, defaultValue, range);
        };
        Open(fileName).ReadOrRepair(key, read);
        return defaultValue;
    }

    static bool KeyExists(std::string_view key, std::string_view fileName = kDefaultFile);
    static void Delete(std::string_view key, bool autoStore = false, std::string_view fileName = kDefaultFile,
                       bool async = true);

    static void StoreData();
    /// Does nothing unless the file is open.
    static void StoreData(std::string_view fileName);
    /// Empties the default file and every open one, in memory only.
    static void ClearAllData();

    /// Opens the file afresh from what is stored.
    static SaveFile& CreateFile(std::string_view fileName);
    static std::string LoadRawString(std::string_view fileName = kDefaultFile);
    /// Replaces the file's whole content and stores it at once.
    static SaveFile& ReplaceData(std::string_view data, std::string_view fileName = kDefaultFile);
    /// A file of the given content that the store knows nothing of.
    static SaveFile ConvertStringToCacheFile(std::string_view data, std::string_view fileName = "cache");
    static FileMap& Files();

private:
    static SaveFile& Open(std::string_view fileName);
    static void RequestStore(bool async);
};

}  // namespace nuvora
