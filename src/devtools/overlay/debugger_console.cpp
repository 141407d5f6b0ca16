/*
 * Collects log lines, counts them by kind and feeds them to the list. A line from the log listener
 * or from OnLogMessageReceived goes through Capture, which stores it, trims the oldest and
 * refreshes labels and list. CacheLines copies the lines that pass the filters, and the indices
 * given to LineText, IsSelected and Select point into that copy, not into the full store.
 */
#include "devtools/overlay/debugger_console.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "platform/log.h"
#include "platform/wall_clock.h"

namespace nuvora::DebuggerUtil {
namespace {

LogType TypeOf(LogLevel level) {
    // Indexed by the level's number, so the order must match LogLevel; a fifth level would read
    // past the end.
    constexpr LogType kTypes[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception};
    return kTypes[static_cast<int>(level)];
}

std::string AsAscii(std::string text) {
    // Works byte by byte: a character of three UTF-8 bytes becomes three question marks. The
    // parameter must be unsigned, as a signed char is never above 127.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > 127; }, '?');
    return text;
}

}  // namespace

NV_REGISTER(DebuggerConsole)

void DebuggerConsole::Init() {
    DebuggerListTab::Init();
    // The log hands its lines over once a frame, so whatever is logged from in here waits for the next. A line keeps
    // the time and frame at which it was written.
    _logListener = Log::AddListener(WhileAlive(this, [this](const LogEntry& entry) {
        Capture({entry.timeMs, entry.frame, TypeOf(entry.level), entry.message, ""});
    }));
    for (const Ref<Toggle>& filter : {_infoToggle, _warningToggle, _errorToggle}) {
        filter->ValueChanged.Add(this, &DebuggerConsole::RefreshList);
    }
    _clearBtn->Clicked.Add(this, &DebuggerConsole::Clear);
    RefreshCount();
}

void DebuggerConsole::OnDestroy() { Log::RemoveListener(_logListener); }

void DebuggerConsole::OnLogMessageReceived(std::string message, std::string stackTrace, LogType logType) {
    Capture(LogNode::Create(logType, std::move(message), std::move(stackTrace)));
}

void DebuggerConsole::Capture(LogNode node) {
    // Lines that arrive while the switch is off are lost, not held back for later.
    if (!_receiveToggle->IsOn()) return;
    // Changed before counting and storing, so an assert also gets the colour of an error.
    if (node.logType == LogType::Assert) node.logType = LogType::Error;
    node.logMessage = AsAscii(std::move(node.logMessage));
    node.stackTrack = AsAscii(std::move(node.stackTrack));
    ++CountOf(node.logType);
    _logNodes.push_back(std::make_shared<const LogNode>(std::move(node)));
    for (; std::ssize(_logNodes) > _maxLine; _logNodes.pop_front()) --CountOf(_logNodes.front()->logType);
    RefreshCount();
    RefreshList();
}

void DebuggerConsole::Clear() {
    _logNodes.clear();
    infoCount = warningCount = errorCount = 0;
    RefreshCount();
    RefreshList();
}

void DebuggerConsole::RefreshCount() {
    _infoTxt->SetText(fmt::format("Info({})", infoCount));
    _warningTxt->SetText(fmt::format("Warning({})", warningCount));
    _errorTxt->SetText(fmt::format("Error({})", errorCount));
}

int& DebuggerConsole::CountOf(LogType logType) {
    // Exceptions share the error counter; PassesFilter groups the kinds in the same way, so each
    // label matches its toggle.
    return logType == LogType::Log ? infoCount : logType == LogType::Warning ? warningCount : errorCount;
}

bool DebuggerConsole::PassesFilter(LogType logType) const {
    return (logType == LogType::Log       ? _infoToggle
            : logType == LogType::Warning ? _warningToggle
                                          : _errorToggle)
        ->IsOn();
}

int DebuggerConsole::CacheLines() {
    _logNodesCache.clear();
    for (const NodePtr& node : _logNodes) {
        if (PassesFilter(node->logType)) _logNodesCache.push_back(node);
    }
    return static_cast<int>(_logNodesCache.size());
}

std::string DebuggerConsole::Select(int index) {
    // Holding the line itself, not its index, keeps the selection right when older lines drop out
    // or the filters change.
    _selectedNode = _logNodesCache[index];
    // Six padded digits and ff for full opacity: a warning gives ffeb04ff.
    return fmt::format("<color=#{:06x}ff><b>{}</b></color>\n\n{}", GetLogStringColor(_selectedNode->logType),
                       _selectedNode->logMessage, _selectedNode->stackTrack);
}

uint32_t DebuggerConsole::GetLogStringColor(LogType logType) {
    switch (logType) {
        case LogType::Error:
            return 0xFF0000;
        case LogType::Warning:
            return 0xFFEB04;
        case LogType::Exception:
            return 0xB23333;
        default:
            return 0xFFFFFF;
    }
}

std::string DebuggerConsole::GetLogString(const LogNode& logNode) {
    // The offset is looked up for the moment of the line, in seconds, so a later clock change does
    // not shift old lines. A time of 45296789 ms with an offset of 3600 shows as 13:34:56.789.
    const int offset = WallClock::UtcOffsetAt(logNode.logTime / 1000);
    const DateTime local = DateTime::FromMs(logNode.logTime).AddSeconds(offset);
    return fmt::format("<color=#{:06x}ff>[{}][{}] {}</color>", GetLogStringColor(logNode.logType),
                       local.Format("HH:mm:ss.fff"), logNode.logFrameCount, logNode.logMessage);
}

}  // namespace nuvora::DebuggerUtil
