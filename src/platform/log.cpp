/*
 * Takes log lines from any thread and passes them on in two stages. `Write` sends a line to the
 * console and the file at once and queues it, all under one mutex, which the sinks need as they
 * have no locks of their own. `Deliver` later empties the queue and calls the listeners without
 * the lock. The listeners themselves are not guarded by the mutex, so they belong to the main
 * thread.
 */
#include "platform/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "base/json.h"
#include "platform/time.h"
#include "platform/wall_clock.h"

namespace nuvora {
namespace {

// The log rotates at 2 MiB and keeps one older file, so both together take about 4 MiB.
constexpr size_t kMaxFileBytes = size_t{2} << 20;
constexpr size_t kMaxUndelivered = 4096;

struct State {
    State() { console.set_level(spdlog::level::warn); }

    std::mutex mutex;
    spdlog::sinks::stderr_color_sink_st console;
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> file;
    std::deque<LogEntry> undelivered;
    std::map<int, Log::Listener> listeners;
    int lastListenerId = 0;
};

// Never destroyed: other threads and static destructors may log while the program ends.
State& TheState() {
    static auto* state = new State;
    return *state;
}

spdlog::level::level_enum SinkLevel(LogLevel level) {
    // Indexed by the value of `LogLevel`, so the order must match that enum: `Exception` is 3 and
    // gives `critical`.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::critical};
    return kLevels[static_cast<int>(level)];
}

void WriteToFile(State& state, const spdlog::details::log_msg& line) {
    try {
        state.file->log(line);
        // Flushed after each line, so that the last lines before a crash are not lost in a buffer.
        state.file->flush();
    } catch (const spdlog::spdlog_ex&) {
        state.file.reset();  // The disk is full; the console carries on.
    }
}

void ReportOutOfRange(const std::string& message) { Log::Warning("[Range] {}", message); }

/// Numbers from outside beyond the ranges of their fields are warned of from the start, before anything is read.
[[maybe_unused]] const bool kReportsRanges = (json::SetRangeReporter(ReportOutOfRange), true);

}  // namespace

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::Exception(const std::exception& exception) { Write(LogLevel::Exception, exception.what()); }

void Log::Write(LogLevel level, std::string message) {
    const int64_t timeMs = WallClock::NowMs();
    const int frame = Time::Frame();
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    // `line` only refers to the text of `message`, which may therefore be moved into the queue
    // only after both sinks have written it.
    const spdlog::details::log_msg line("", SinkLevel(level), message);
    if (state.console.should_log(line.level)) state.console.log(line);
    if (state.file) WriteToFile(state, line);
    // With 4096 lines waiting, the oldest makes room, so memory stays bounded if nobody calls
    // `Deliver`.
    if (state.undelivered.size() == kMaxUndelivered) state.undelivered.pop_front();
    state.undelivered.push_back({level, std::move(message), timeMs, frame});
}

int Log::AddListener(Listener listener) {
    State& state = TheState();
    state.listeners.emplace(++state.lastListenerId, std::move(listener));
    return state.lastListenerId;
}

void Log::RemoveListener(int id) { TheState().listeners.erase(id); }

void Log::Deliver() {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    if (state.undelivered.empty()) return;
    // Taking the whole queue and unlocking lets a listener log without a deadlock; its lines wait
    // for the next call.
    const auto entries = std::exchange(state.undelivered, {});
    lock.unlock();

    // The copy lets a listener add or remove listeners during the loop. One removed midway hears
    // nothing more, and one added starts with the next delivery.
    const auto listeners = state.listeners;
    for (const LogEntry& entry : entries) {
        for (const auto& [id, listener] : listeners) {
            if (state.listeners.contains(id)) listener(entry);
        }
    }
}

void Log::SetConsoleLevel(LogLevel level) { TheState().console.set_level(SinkLevel(level)); }

void Log::MuteConsole() { TheState().console.set_level(spdlog::level::off); }

void Log::OpenFile(const std::string& path) {
    try {
        // Opened before the lock is taken, so other threads can go on logging meanwhile. If it
        // throws, a file already in use stays.
        auto file = std::make_unique<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, 1);
        const std::lock_guard lock(TheState().mutex);
        TheState().file = std::move(file);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("Cannot keep a log file: {}", error.what());
    }
}

}  // namespace nuvora
