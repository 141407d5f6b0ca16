/// Hashing, fetching and copying of content files. Failures are logged and answered with nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"

namespace nuvora {

class AssetBundleUtil final {
public:
    /// A request under way or finished; it goes when the last holder lets go.
    using Operation = std::shared_ptr<const HttpResponse>;

    /// The MD5, as 32 lower-case hexadecimal digits.
    static std::optional<std::string> GetFileHash(const std::filesystem::path& filePath);
    /// 0 for a missing file.
    static int64_t GetFileLength(const std::filesystem::path& filePath);

    /// A timeout of 0 seconds sets no limit.
    static Operation DownloadData(const std::string& uri, int timeout, Http::Callback completed);
    static Operation DownloadFile(const std::string& uri, const std::filesystem::path& path, bool append, int timeout,
                                  Http::Callback completed);
    static const HttpResponse* TryGetWebRequestFromOperation(const Operation& operation);
    static std::optional<std::string> TryGetDataFromWebRequestOperation(const Operation& operation);
    static void DisposeWebRequestByOperation(Operation& operation) { operation.reset(); }

    /// Overwrites, and leaves out the ".meta" and ".manifest" files.
    static void CopyFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& destFolder);
    static void CopyFile(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile);
};

}  // namespace nuvora
