#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace nuvora {

class DatabaseError final : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), _damaged(damaged) {}

    /// True when the file's content is at fault, not the disk or its permissions.
    bool IsDamaged() const { return _damaged; }

private:
    bool _damaged;
};

/// An SQLite file with a write-ahead log. Every failure throws `DatabaseError`.
class Database final {
public:
    using Parameter = std::variant<int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    /// An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& path);

    /// Runs one statement with its "?" parameters bound, and returns its rows as text.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Parameter> parameters = {});
    /// Keeps all that `work` changes or, if it throws, none of it.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace nuvora
