/*
 * Keeps each call twice: as a line in a file that is replaced when full, and as an entry in
 * memory. Trouble with the file is caught in Append, so the entry is still kept.
 */
#include "standins/journal.h"

#include <cerrno>
#include <system_error>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/wall_clock.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxEntries = 2000;

}  // namespace

Journal::Journal(std::string_view name) : _path(DataFolder::Path() / "reports" / fmt::format("{}.jsonl", name)) {}

// `data` goes into the line as it is, so it must already be valid JSON; only the name is
// converted.
void Journal::RecordJson(std::string_view name, std::string data) {
    Append(fmt::format("{{\"time\":{},\"name\":{},\"data\":{}}}\n", WallClock::NowMs(), ToJsonText(std::string(name)),
                       data));
    if (_entries.size() == kMaxEntries) _entries.pop_front();
    _entries.push_back({std::string(name), std::move(data)});
}

void Journal::Append(const std::string& line) {
    try {
        if (!_file.is_open()) Open();
        // A file of 1,048,500 bytes is moved aside before a line of 100, as the sum passes
        // 1,048,576. An empty file takes a line of any length.
        if (_fileBytes > 0 && _fileBytes + line.size() > kMaxFileBytes) {
            _file.close();
            fs::rename(_path, fs::path(_path).replace_extension(".old.jsonl"));
            Open();
        }
        // Each line is out of the process at once, so that a kill loses none.
        _file.write(line.data(), std::ssize(line)).flush();
        if (!_file) throw std::system_error(errno, std::generic_category(), "Cannot write " + _path.string());
        _fileBytes += line.size();
    } catch (const std::runtime_error& error) {
        // The next report tries afresh.
        _file.close();
        // `_failed` is never reset, so each journal warns once.
        if (!std::exchange(_failed, true)) Log::Warning("A report is being lost: {}", error.what());
    }
}

void Journal::Open() {
    fs::create_directories(_path.parent_path());
    _file.clear();
    _file.open(_path, std::ios::binary | std::ios::app);
    if (!_file) throw std::system_error(errno, std::generic_category(), "Cannot open " + _path.string());
    // The file is opened for appending, so what earlier runs wrote counts towards the limit.
    _fileBytes = fs::file_size(_path);
}

}  // namespace nuvora
