#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace nuvora {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    /// When it was written, by the wall clock in Unix milliseconds and by the frame then running: listeners hear
    /// of it a frame later.
    int64_t timeMs = 0;
    int frame = 0;
};

/// The program's log. It takes lines from any thread and writes them out at once; listeners hear
/// of them later, on the main thread.
class Log final {
public:
    using Listener = std::function<void(const LogEntry&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    static void Exception(const std::exception& exception);
    static void Write(LogLevel level, std::string message);

    /// Returns an id for `RemoveListener`. Main thread only.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// Tells the listeners of the lines written since the last call. Called once a frame.
    static void Deliver();

    /// Lines below this level stay off the console; the file and the listeners get them all.
    static void SetConsoleLevel(LogLevel level);
    static void MuteConsole();
    /// Also writes to a file of bounded size from now on.
    static void OpenFile(const std::string& path);

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace nuvora
