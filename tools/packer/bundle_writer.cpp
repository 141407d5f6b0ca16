/*
 * Sorts packed entries into zip archives by their first folder and describes them in two JSON
 * files. The bundles named in kDependencies are written first, because the version list needs
 * their hashes and lengths; `resources`, which carries that list, and the manifest follow.
 */
#include "packer/bundle_writer.h"

#include <zip.h>
#include <stdexcept>
#include <vector>

#include "base/json.h"
#include "packer/pack.h"
#include "platform/crypto.h"

namespace nuvora {
namespace {

/// 1980-01-01, the first day that a zip archive can name.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;
// Favours speed over size. Another level would change the compressed bytes, and with them the
// hashes of the bundles.
constexpr zip_uint32_t kQuickDeflate = 3;

// Names the bundles to write as well as what they depend on; one without entries is still written.
const std::map<std::string, std::vector<std::string>> kDependencies = {
    {"configs", {}}, {"game", {}}, {"gameeditor", {"game"}}, {"levels", {}}};

// Describes a bundle file as it lies on disk: its name, MD5 and length in bytes. The last two
// fields stay 0 here.
struct VersionRecord {
    std::string AssetBundleName;
    std::string Hash;
    int64_t FileLength = 0;
    int downloadTiming = 0;
    int type = 0;
    NV_RECORD(VersionRecord, AssetBundleName, Hash, FileLength, downloadTiming, type)
};

struct VersionList {
    int Version = 1;
    std::vector<VersionRecord> Records;
    NV_RECORD(VersionList, Version, Records)
};

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    // libzip doesn't copy the buffer (the 0 leaves it with the caller) and reads it only in
    // `zip_close`, so `bytes` must live until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // These formats are compressed already or are simply stored; the rest is deflated.
    const bool dense = name.ends_with(".png") || name.ends_with(".ogg") || name.ends_with(".wav");
    return index >= 0 && zip_file_set_dostime(archive, index, 0, kFixedDate, 0) == 0 &&
           zip_set_file_compression(archive, index, dense ? ZIP_CM_STORE : ZIP_CM_DEFLATE, dense ? 0 : kQuickDeflate) ==
               0;
}

}  // namespace

void WriteBundle(const std::filesystem::path& file, const BundleEntries& entries) {
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool written = archive != nullptr;
    for (const auto& [name, bytes] : entries) written = written && AddEntry(archive, name, bytes);
    // The file is written here. A failed close leaves the archive open, so it still has to be
    // discarded below.
    if (written && zip_close(archive) == 0) return;
    zip_discard(archive);
    throw std::runtime_error(file.string() + " can't be written");
}

void WriteBundles(const std::filesystem::path& folder, const BundleEntries& entries) {
    std::filesystem::create_directories(folder);
    std::map<std::string, BundleEntries> bundles;
    // "levels/12.json" goes to the bundle "levels" and keeps its full name inside it.
    for (const auto& [name, bytes] : entries) bundles[name.substr(0, name.find('/'))][name] = bytes;

    VersionList versions;
    for (const auto& [name, dependencies] : kDependencies) {
        // An archive can't be empty.
        bundles[name][name + "/Dependencies.json"] = ToJsonText(dependencies);
        WriteBundle(folder / name, bundles[name]);
        // Read back after closing, so that hash and length describe the finished file.
        const std::string bytes = ReadSource(folder / name);
        versions.Records.push_back({name, Crypto::Md5Hex(bytes), std::ssize(bytes)});
    }
    bundles["resources"]["resources/AssetBundleBuildInfo.json"] = ToJsonText(versions, 2);
    WriteBundle(folder / "resources", bundles["resources"]);
    WriteBundle(folder / "manifest", {{"manifest/AssetBundleManifest", ToJsonText(kDependencies)}});
}

}  // namespace nuvora
