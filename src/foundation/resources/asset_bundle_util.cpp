/*
 * Wraps file and web calls so that a failure ends in a log line, an empty result or a zero. Both
 * downloads go through one request; the caller keeps the operation it returns and later passes it
 * back to read the body or the error. Folder copying descends level by level and hands each file
 * to the single-file copy.
 */
#include "foundation/resources/asset_bundle_util.h"

#include "engine/guarded.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"

namespace nuvora {

namespace fs = std::filesystem;

std::optional<std::string> AssetBundleUtil::GetFileHash(const fs::path& filePath) {
    // Takes the whole file into memory, which counts for large bundles.
    if (const auto bytes = Files::Read(filePath)) return Crypto::Md5Hex(*bytes);
    Log::Error("ComputeHash failed! filePath: {}", filePath.string());
    Log::Error("{}", Files::Exists(filePath) ? "The file can't be read." : "There is no such file.");
    return std::nullopt;
}

int64_t AssetBundleUtil::GetFileLength(const fs::path& filePath) {
    std::error_code error;
    const auto size = fs::file_size(filePath, error);
    // Any other error gives 0 as well, so the result does not tell an empty file from an
    // unreadable one.
    return error ? 0 : static_cast<int64_t>(size);
}

AssetBundleUtil::Operation AssetBundleUtil::DownloadData(const std::string& uri, int timeout,
                                                         Http::Callback completed) {
    // The empty path names no file; the data is read from the body of the response.
    return DownloadFile(uri, {}, false, timeout, std::move(completed));
}

AssetBundleUtil::Operation AssetBundleUtil::DownloadFile(const std::string& uri, const fs::path& path, bool append,
                                                         int timeout, Http::Callback completed) {
    // A negative timeout becomes 0 and so means no limit.
    const double limit = std::max(timeout, 0);
    return Http::Send({.url = uri, .timeoutSeconds = limit, .downloadPath = path, .appendToFile = append},
                      std::move(completed));
}

const HttpResponse* AssetBundleUtil::TryGetWebRequestFromOperation(const Operation& operation) {
    if (!operation) Log::Error("The operation carries no web request.");
    // The pointer is borrowed and holds only as long as someone keeps the operation.
    return operation.get();
}

std::optional<std::string> AssetBundleUtil::TryGetDataFromWebRequestOperation(const Operation& operation) {
    const HttpResponse* response = TryGetWebRequestFromOperation(operation);
    if (!response) return std::nullopt;
    if (response->Succeeded()) return response->body;
    // A request still under way has no result yet, so it gets a message of its own and can be
    // asked again later.
    Log::Error("{}", response->IsDone() ? response->error : "The request has not ended yet.");
    return std::nullopt;
}

void AssetBundleUtil::CopyFolder(const fs::path& sourceFolder, const fs::path& destFolder) {
    Guarded([&] {
        if (!fs::is_directory(sourceFolder))
            return Log::Error("SourceFolder: {} does not exist!", sourceFolder.string());
        fs::create_directories(destFolder);
        for (const fs::directory_entry& entry : fs::directory_iterator(sourceFolder)) {
            const fs::path& source = entry.path();
            // Folders are entered whatever their name; the extensions count for files only.
            // "a/x.png" lands in "a" below the destination, while "x.png.meta" is left out.
            if (entry.is_directory()) {
                CopyFolder(source, destFolder / source.filename());
            } else if (source.extension() != ".meta" && source.extension() != ".manifest") {
                CopyFile(source, destFolder / source.filename());
            }
        }
    });
}

void AssetBundleUtil::CopyFile(const fs::path& sourceFile, const fs::path& destFile) {
    if (sourceFile.empty() || destFile.empty()) {
        return Log::Error("File name IsNullOrEmpty, sourceFile: {}, destFile: {}.", sourceFile.string(),
                          destFile.string());
    }
    if (!Files::Exists(sourceFile))
        return Log::Error("Source file does not exists, sourceFile: {}", sourceFile.string());
    // A bare name such as "a.bin" has no folder part and is refused.
    if (!destFile.has_parent_path())
        return Log::Error("Destination directory name IsNullOrEmpty, destFile: {}", destFile.string());
    // These calls take no error code and throw on failure, hence the guard.
    Guarded([&] {
        fs::create_directories(destFile.parent_path());
        fs::copy_file(sourceFile, destFile, fs::copy_options::overwrite_existing);
    });
}

}  // namespace nuvora
