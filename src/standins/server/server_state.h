#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json.h"
#include "platform/database.h"
#include "platform/files.h"
#include "standins/server/server_folders.h"

namespace nuvora {

/// What the local server's endpoints share: its database, its clock and its data files.
class ServerState final {
public:
    explicit ServerState(ServerFolders folders);

    const ServerFolders& Folders() const { return _folders; }
    Database& Store() { return _store; }

    /// The setting "standins.server.clock_offset" puts it so many seconds ahead of the device.
    int64_t NowMs() const;

    bool HasUser(const std::string& userId);
    void WipeUsers();
    /// An id that cannot be guessed.
    static std::string NewId();

    /// Reads a JSON file afresh, so that an operator's edit shows at once. Nothing when there is no
    /// such file; a malformed one throws, with its name.
    template <class T>
    static std::optional<T> ReadFile(const std::filesystem::path& path) {
        const auto text = Files::Read(path);
        try {
            return text ? std::optional(ParseJson<T>(*text)) : std::nullopt;
        } catch (const JsonError& error) {
            throw std::runtime_error(path.string() + ": " + error.what());
        }
    }

private:
    ServerFolders _folders;
    Database _store;
};

}  // namespace nuvora
