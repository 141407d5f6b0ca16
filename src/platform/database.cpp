#include "platform/database.h"

#include <sqlite3.h>

#include <cstring>

namespace nuvora {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(parameter);
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

/// The system's error behind a failed read or write, as that the disk has turned read-only, which SQLite's words leave
/// out. SQLite has often lost it by the time it reports, but the file that failed, the main one or its log, keeps it.
int SystemError(sqlite3* connection) {
    int error = sqlite3_system_errno(connection);
    sqlite3_file* log = nullptr;
    if (error == 0 && sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK &&
        log != nullptr && log->pMethods != nullptr) {
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    if (error == 0) sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

}  // namespace

Database::Database(const std::filesystem::path& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    Run("PRAGMA journal_mode = WAL");
    // With the log, this survives a crash whole and does not wait for the disk in every frame.
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) Check(Bind(statement, ++index, parameter));
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(status);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    std::string message = sqlite3_errmsg(_connection.get());
    if ((status & 0xff) == SQLITE_IOERR) {
        if (const int error = SystemError(_connection.get()); error != 0)
            message += " (" + std::string(std::strerror(error)) + ")";
    }
    throw DatabaseError(message, status == SQLITE_CORRUPT || status == SQLITE_NOTADB);
}

}  // namespace nuvora
