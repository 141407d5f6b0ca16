/*
 * Opens the server's database, creating its folder and tables as needed, and answers the questions
 * that endpoints share about time and users.
 */
#include "standins/server/server_state.h"

#include "platform/crypto.h"
#include "platform/settings.h"
#include "platform/wall_clock.h"

namespace nuvora {
namespace {

constexpr size_t kIdBytes = 12;

struct Table {
    const char* name;
    const char* columns;
};

// Creation and wiping both walk this list, so a table added here gets both.
constexpr Table kTables[] = {
    {"users", "id TEXT PRIMARY KEY, created INTEGER, updated INTEGER, attributes TEXT, profile TEXT"},
    {"mail_states", "user TEXT, mail TEXT, status TEXT, claimed INTEGER, PRIMARY KEY (user, mail)"},
    {"links", "type TEXT, sns_id TEXT, user TEXT, PRIMARY KEY (type, sns_id)"},
    {"archives", "id TEXT PRIMARY KEY, user TEXT, summary TEXT, content TEXT, posted INTEGER"},
};

std::filesystem::path DatabasePath(const std::filesystem::path& home) {
    std::filesystem::create_directories(home);
    return home / "server.db";
}

}  // namespace

// The path is read from the member, since the parameter has been moved from; `_folders` must
// therefore stay declared before `_store`.
ServerState::ServerState(ServerFolders folders) : _folders(std::move(folders)), _store(DatabasePath(_folders.home)) {
    _store.Transaction([this] {
        for (const Table& table : kTables) {
            // Keeps an existing table as it is, so new columns here do not reach an older
            // database.
            _store.Run(std::string("CREATE TABLE IF NOT EXISTS ") + table.name + " (" + table.columns + ")");
        }
    });
}

int64_t ServerState::NowMs() const {
    // Widened before multiplying, as a large offset in milliseconds would overflow an int.
    return WallClock::NowMs() + int64_t{Settings::GetInt("standins.server.clock_offset")} * 1000;
}

bool ServerState::HasUser(const std::string& userId) {
    return !_store.Run("SELECT 1 FROM users WHERE id = ?", {userId}).empty();
}

void ServerState::WipeUsers() {
    for (const Table& table : kTables) _store.Run(std::string("DELETE FROM ") + table.name);
}

std::string ServerState::NewId() { return Crypto::ToHex(Crypto::SecureRandomBytes(kIdBytes)); }

}  // namespace nuvora
