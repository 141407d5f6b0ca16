/*
 * Reads content from zip archives and keeps a list of the open ones, the latest first. `Open`
 * takes over an archive that `OpenAhead` has opened on another thread, provided the file is
 * unchanged, or else opens it itself. `Close` takes a bundle off the list, but its archive stays
 * open until the last pointer to the bundle is gone. Loaded assets are cached by type and entry,
 * so repeated loads share one object.
 */
#include "engine/assets/bundle.h"

#include <zip.h>
#include <future>
#include <map>
#include <stdexcept>
#include <system_error>

#include "platform/log.h"

namespace nuvora {
namespace {

// `Read` allocates what the archive states as the size, so this bounds it to 64 MiB, or 67,108,864
// bytes.
constexpr zip_uint64_t kMaxEntrySize = 64 << 20;

std::vector<std::shared_ptr<Bundle>>& OpenBundles() {
    // Never destroyed, so code that runs while statics are torn down can still use the list.
    static auto& bundles = *new std::vector<std::shared_ptr<Bundle>>;
    return bundles;
}

// Goes up whenever the list changes, which tells a caller that results remembered from a search
// are out of date.
int changes = 0;

/// What a file was when it was read: one that has changed since is read again.
struct Version {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const Version&) const = default;
};

Version VersionOf(const std::filesystem::path& file) {
    std::error_code error;
    Version version{std::filesystem::last_write_time(file, error), std::filesystem::file_size(file, error)};
    return error ? Version{} : version;
}

struct Opened {
    zip* archive = nullptr;
    Version version;
};

/// Archives being opened ahead, by file. One that nobody takes is let go at the end.
struct AheadArchives {
    std::map<std::filesystem::path, std::future<Opened>> files;
    ~AheadArchives() {
        for (auto& [file, opened] : files) {
            // `get` waits for an opening still under way, so its archive is discarded too.
            if (zip* archive = opened.get().archive) zip_discard(archive);
        }
    }
};

AheadArchives& Ahead() {
    static AheadArchives ahead;
    return ahead;
}

Opened OpenArchive(const std::filesystem::path& file) {
    // Taken before opening: if the file is replaced in between, the version no longer matches and
    // the file is opened again. The other way round, old content could pass for new.
    const Version version = VersionOf(file);
    return {zip_open(file.c_str(), ZIP_RDONLY, nullptr), version};
}

/// The archive opened ahead for that file, if it is still the file as it is now, or else the file opened now.
zip* TakeOrOpen(const std::filesystem::path& file) {
    auto& files = Ahead().files;
    const auto found = files.find(file);
    if (found == files.end()) return OpenArchive(file).archive;
    const Opened ahead = found->second.get();
    // A future gives its result only once, so the entry goes whether or not the archive is used.
    files.erase(found);
    // Two failed queries compare equal as well, so the empty version is refused.
    if (ahead.archive && ahead.version == VersionOf(file) && ahead.version != Version{}) return ahead.archive;
    if (ahead.archive) zip_discard(ahead.archive);
    return OpenArchive(file).archive;
}

}  // namespace

void Bundle::OpenAhead(const std::filesystem::path& file) {
    auto& opened = Ahead().files[file];
    // A valid future is an opening that nobody has taken yet, so a repeated call starts no second
    // one.
    if (!opened.valid()) opened = std::async(std::launch::async, OpenArchive, file);
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    zip* archive = TakeOrOpen(file);
    if (!archive) {
        Log::Error("[Assets] {} is missing or is not a content bundle", file.string());
        return nullptr;
    }
    ++changes;
    return *OpenBundles().insert(OpenBundles().begin(), std::make_shared<Bundle>(archive, file.filename()));
}

std::vector<std::shared_ptr<Bundle>> Bundle::AllOpen() { return OpenBundles(); }

int Bundle::OpenedOrClosed() { return changes; }

// The bundle made here is neither listed nor counted as a change. A missing archive or entry gives
// empty text, but a damaged entry still throws.
std::string Bundle::ReadOne(const std::filesystem::path& file, const std::string& entry) {
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) return {};
    const Bundle bundle(archive, file.filename());
    return bundle.Has(entry) ? bundle.Read(entry) : std::string();
}

Bundle::Bundle(zip* archive, std::string name) : _archive(archive), _name(std::move(name)) {
    const char* first = zip_get_name(archive, 0, ZIP_FL_ENC_RAW);
    const std::string_view entry = first ? first : "";
    // A first entry `game/Sprites/a.png` gives the root `game`; an archive without entries gives
    // an empty one.
    _root = entry.substr(0, entry.find('/'));
}

Bundle::~Bundle() { zip_discard(_archive); }

void Bundle::Close() {
    // The list may hold the last pointer to this bundle, and erasing that would destroy it before
    // the next lines are done.
    const auto self = shared_from_this();
    if (std::erase(OpenBundles(), self) > 0) ++changes;
    // A cached asset may hold this bundle through its source, and the two would then keep each
    // other alive.
    _loaded.clear();
}

bool Bundle::Has(const std::string& entry) const { return zip_name_locate(_archive, entry.c_str(), 0) >= 0; }

std::vector<std::string> Bundle::Entries() const {
    std::vector<std::string> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(_archive, 0); ++i) {
        if (const char* name = zip_get_name(_archive, i, ZIP_FL_ENC_RAW)) entries.emplace_back(name);
    }
    return entries;
}

std::string Bundle::Read(const std::string& entry) const {
    zip_stat_t stat;
    if (zip_stat(_archive, entry.c_str(), 0, &stat) != 0 || stat.size > kMaxEntrySize) {
        throw std::runtime_error(entry + " is missing or too large");
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive, stat.index, 0), zip_fclose);
    // Asking for one byte more reaches the end of the entry, which is where its checksum is verified.
    std::string bytes(stat.size + 1, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(stat.size)) {
        throw std::runtime_error(entry + " is damaged");
    }
    bytes.pop_back();
    return bytes;
}

Asset<void> Bundle::LoadAs(const std::string& entry, std::type_index type, Loader loader) {
    if (const auto found = _loaded.find(SlotName{type, entry}); found != _loaded.end()) return found->second;
    if (!Has(entry)) return nullptr;
    // The empty slot stops an asset that refers to itself, and keeps a bad one from being read and logged again.
    _loaded[Slot{type, entry}] = nullptr;
    try {
        Asset<void> asset = loader({shared_from_this(), entry});
        // The slot is looked up anew, because the loader may have changed `_loaded` by loading
        // other entries.
        return _loaded[Slot{type, entry}] = std::move(asset);
    } catch (const std::exception& error) {
        Log::Error("[Assets] {} can't be read: {}", entry, error.what());
        return nullptr;
    }
}

void Bundle::DropUnusedOf(std::type_index type) {
    // A count of 1 means that only the cache holds the asset. Empty slots count 0 and stay, so an
    // entry that failed is not tried again.
    std::erase_if(_loaded, [&](const auto& slot) { return slot.first.type == type && slot.second.use_count() == 1; });
}

}  // namespace nuvora
