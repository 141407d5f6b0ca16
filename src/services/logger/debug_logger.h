/*
 * Prefixes console lines with the logger's name and tag, and drops them unless the SDK's verbose
 * flag is set.
 */
#pragma once

#include <string_view>

#include "platform/log.h"
#include "services/logger/qz_logger_sdk.h"

namespace nuvora::QZLogger {

/// The logger's own console output, which is silent unless verbose logging is on.
class DebugLogger final {
public:
    static void D(std::string_view tag, std::string_view log) { Print(LogLevel::Info, tag, log); }
    // Takes the text before the tag, unlike its siblings. Both have the same type, so swapped
    // arguments still compile.
    static void W(std::string_view log, std::string_view tag) { Print(LogLevel::Warning, tag, log); }
    static void E(std::string_view tag, std::string_view log) { Print(LogLevel::Error, tag, log); }
    static void UserDebug(std::string_view tag, std::string_view log) { Print(LogLevel::Info, tag, log); }

private:
    static void Print(LogLevel level, std::string_view tag, std::string_view log) {
        // The flag is read on each call, so a change takes effect at once.
        if (QZLoggerSDK::Instance().IsVerboseLogging()) Log::Write(level, fmt::format("[QZLogger] {} {}", tag, log));
    }
};

}  // namespace nuvora::QZLogger
