/*
 * Builds log entries; the braced values must follow the order of LogNode's fields.
 */
#include "devtools/overlay/log_node.h"

#include "platform/time.h"
#include "platform/wall_clock.h"

namespace nuvora::DebuggerUtil {

LogNode LogNode::Create(LogType logType, std::string message, std::string stackTrace) {
    return {WallClock::NowMs(), Time::Frame(), logType, std::move(message), std::move(stackTrace)};
}

}  // namespace nuvora::DebuggerUtil
