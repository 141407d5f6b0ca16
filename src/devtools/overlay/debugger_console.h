/// The overlay's Console tab: the latest lines of the log, counted and filtered by kind.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "devtools/overlay/debugger_list_tab.h"
#include "devtools/overlay/log_node.h"

namespace nuvora {
class Button;
class Toggle;
}  // namespace nuvora

namespace nuvora::DebuggerUtil {

class DebuggerConsole final : public DebuggerListTab {
public:
    /// Of the lines that are held, whatever the filters.
    int infoCount = 0;
    int warningCount = 0;
    int errorCount = 0;

    void Init() override;
    void OnLogMessageReceived(std::string message, std::string stackTrace, LogType logType);
    void RefreshCount();

    /// As 0xRRGGBB.
    static uint32_t GetLogStringColor(LogType logType);
    static std::string GetLogString(const LogNode& logNode);

private:
    using NodePtr = std::shared_ptr<const LogNode>;

    void OnDestroy() override;
    /// Keeps a line, as the filters and the receive switch allow.
    void Capture(LogNode node);
    int CacheLines() override;
    std::string LineText(int index) const override { return GetLogString(*_logNodesCache[index]); }
    bool IsSelected(int index) const override { return _logNodesCache[index] == _selectedNode; }
    std::string Select(int index) override;

    int& CountOf(LogType logType);
    bool PassesFilter(LogType logType) const;
    void Clear();

    Ref<Toggle> _infoToggle;
    Ref<Toggle> _warningToggle;
    Ref<Toggle> _errorToggle;
    Ref<Toggle> _receiveToggle;
    Ref<Button> _clearBtn;
    Ref<Text> _infoTxt;
    Ref<Text> _warningTxt;
    Ref<Text> _errorTxt;
    int _maxLine = 1000;

    /// Oldest first.
    std::deque<NodePtr> _logNodes;
    std::vector<NodePtr> _logNodesCache;
    NodePtr _selectedNode;
    int _logListener = 0;

    NV_COMPONENT(DebuggerConsole, DebuggerListTab, _infoToggle, _warningToggle, _errorToggle, _receiveToggle, _clearBtn,
                 _infoTxt, _warningTxt, _errorTxt, _maxLine)
};

}  // namespace nuvora::DebuggerUtil
