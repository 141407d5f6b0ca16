/*
 * Queues lines up to a limit and gives the list a separate copy, so that arriving lines cannot
 * shift the rows on show before the next refresh.
 */
#include "devtools/overlay/debugger_info.h"

#include "engine/scene/register.h"

namespace nuvora::DebuggerUtil {

NV_REGISTER(DebuggerInfo)

void DebuggerInfo::ShowDebugInfo(std::string main, std::string sub) {
    _logNodes.push_back(std::make_shared<BaseInfo>(BaseInfo{std::move(main), std::move(sub)}));
    while (std::ssize(_logNodes) > _maxLine) _logNodes.pop_front();
    RefreshList();
}

int DebuggerInfo::CacheLines() {
    _logNodesCache.assign(_logNodes.begin(), _logNodes.end());
    return static_cast<int>(_logNodesCache.size());
}

std::string DebuggerInfo::Select(int index) {
    // Keeping the node instead of its index lets the selection stay with its line when older ones
    // drop off.
    _selectedNode = _logNodesCache[index];
    return _selectedNode->sub;
}

}  // namespace nuvora::DebuggerUtil
