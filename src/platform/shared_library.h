/// Libraries that the game opens while it runs rather than links, so that starting the process does not wait for
/// them and for everything that they bring in turn.
#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <string>

namespace nuvora {

/// One library, opened once and never closed. Its functions are looked up by name.
class SharedLibrary final {
public:
    /// By its file name as the dynamic loader finds it. A library that cannot be opened finds nothing.
    explicit SharedLibrary(const char* name);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The function of this name, which must have the type of `function`; otherwise `function` is null and `Error`
    /// says why. An error stays once made.
    template <class Function>
    void Find(Function*& function, const char* symbol) {
        function = reinterpret_cast<Function*>(Address(symbol));
    }
    bool Found() const { return _error.empty(); }
    const std::string& Error() const { return _error; }

private:
    void* Address(const char* symbol);

    void* _handle = nullptr;
    std::string _error;
};

/// A table of a library's functions, made on a thread of its own as soon as anyone asks for it ahead, or else at its
/// first use, which then waits for it.
template <class Table>
class LibraryTable final {
public:
    explicit LibraryTable(std::function<Table()> make) : _make(std::move(make)) {}

    void LoadAhead() {
        std::call_once(_started, [this] { _table = std::async(std::launch::async, _make).share(); });
    }
    const Table& Get() {
        LoadAhead();
        return _table.get();
    }

private:
    std::function<Table()> _make;
    std::once_flag _started;
    std::shared_future<Table> _table;
};

}  // namespace nuvora
