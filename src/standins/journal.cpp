#include "standins/journal.h"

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

void Journal::RecordJson(std::string_view name, std::string data) {
    Append(fmt::format("{{\"time\":{},\"name\":{},\"data\":{}}}\n", WallClock::NowMs(), ToJsonText(std::string(name)),
                       data));
    if (_entries.size() == kMaxEntries) _entries.pop_front();
    _entries.push_back({std::string(name), std::move(data)});
}

void Journal::Append(const std::string& line) {
    try {
        if (Files::Exists(_path) && fs::file_size(_path) + line.size() > kMaxFileBytes) {
            fs::rename(_path, fs::path(_path).replace_extension(".old.jsonl"));
        }
        Files::Append(_path, line);
    } catch (const std::runtime_error& error) {
        if (!std::exchange(_failed, true)) Log::Warning("A report is being lost: {}", error.what());
    }
}

}  // namespace nuvora
