/// What the console and the info tabs share: a long list of lines, and the detail of the one that is selected.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nuvora {
class Text;
class ToggleGroup;
}  // namespace nuvora

namespace nuvora::VirtualList {
class UIList;
}

namespace nuvora::DebuggerUtil {

class DebuggerListTab : public Component {
public:
    virtual void Init();
    /// The list catches up when it is next shown, so that a line costs next to nothing however many there are.
    void RefreshList() { _isStale = true; }

protected:
    /// Fixes the lines that the list shows until the next refresh, and counts them.
    virtual int CacheLines() = 0;
    virtual std::string LineText(int index) const = 0;
    virtual bool IsSelected(int index) const = 0;
    /// Gives the line's detail.
    virtual std::string Select(int index) = 0;

private:
    void OnUpdate() override;
    void OnItemCreated(int index, const Ref<Node>& item);

    Ref<VirtualList::UIList> _uiList;
    Ref<ToggleGroup> _toggleGroup;
    Ref<Text> _selectedDesTxt;
    bool _isStale = false;

    NV_COMPONENT(DebuggerListTab, Component, _uiList, _toggleGroup, _selectedDesTxt)
};

}  // namespace nuvora::DebuggerUtil
