#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "base/json.h"

namespace nuvora {

/// Where a reporting stand-in puts what the real service would send: one JSON line a call, in
/// "reports/NAME.jsonl" in the data folder. A full file becomes "NAME.old.jsonl", so two at most
/// are kept. Main thread only.
class Journal final {
public:
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    struct Entry {
        std::string name;
        /// As JSON text.
        std::string data;
    };

    explicit Journal(std::string_view name);

    /// `data` is anything that JSON can hold: a value, a list or a record.
    template <class T>
    void Record(std::string_view name, const T& data) {
        RecordJson(name, ToJsonText(data));
    }
    void Record(std::string_view name) { RecordJson(name, "null"); }
    void RecordJson(std::string_view name, std::string data);

    /// The latest entries of this run, oldest first.
    const std::deque<Entry>& Entries() const { return _entries; }
    const std::filesystem::path& Path() const { return _path; }

private:
    void Append(const std::string& line);
    void Open();

    std::filesystem::path _path;
    /// Kept open, as a tap may be reported several times over.
    std::ofstream _file;
    size_t _fileBytes = 0;
    std::deque<Entry> _entries;
    bool _failed = false;
};

}  // namespace nuvora
