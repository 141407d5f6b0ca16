/// The overlay's Info and BehaviorInfo tabs: lines that other code sends, each with a detail.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "devtools/overlay/debugger_list_tab.h"

namespace nuvora::DebuggerUtil {

class DebuggerInfo final : public DebuggerListTab {
public:
    struct BaseInfo {
        std::string main;
        std::string sub;
    };

    void ShowDebugInfo(std::string main, std::string sub);

private:
    using NodePtr = std::shared_ptr<const BaseInfo>;

    int CacheLines() override;
    std::string LineText(int index) const override { return _logNodesCache[index]->main; }
    bool IsSelected(int index) const override { return _logNodesCache[index] == _selectedNode; }
    std::string Select(int index) override;

    int _maxLine = 10000;
    /// Oldest first.
    std::deque<NodePtr> _logNodes;
    std::vector<NodePtr> _logNodesCache;
    NodePtr _selectedNode;

    NV_COMPONENT(DebuggerInfo, DebuggerListTab, _maxLine)
};

}  // namespace nuvora::DebuggerUtil
