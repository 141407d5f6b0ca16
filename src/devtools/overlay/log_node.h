/// A line of the log, as the console holds it.
#pragma once

#include <cstdint>
#include <string>

namespace nuvora::DebuggerUtil {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogNode {
    /// Unix time in milliseconds.
    int64_t logTime = 0;
    int logFrameCount = 0;
    LogType logType = LogType::Log;
    std::string logMessage;
    std::string stackTrack;

    /// Stamped with the present time and frame.
    static LogNode Create(LogType logType, std::string message, std::string stackTrace);
};

}  // namespace nuvora::DebuggerUtil
