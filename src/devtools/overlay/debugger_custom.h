/// The overlay's Custom tab: rows that show what this build and player are, and cheats that act on the running game.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "devtools/overlay/debugger_items.h"

namespace nuvora::DebuggerUtil {

class DebuggerCustom final : public Component {
public:
    void InitItems();
    int ChosenTickerLine() const { return curSTDataIndex; }

private:
    /// The whole numbers that a row accepts, both ends included.
    struct Range {
        int min = std::numeric_limits<int>::min();
        int max = std::numeric_limits<int>::max();
    };

    void OnFirstFrame() override { InitItems(); }

    void AddFacts();
    void AddLevelCheats();
    void AddPurseCheats();
    void AddActivityCheats();
    void AddOptions();
    void AddAdsAndTicker();

    template <class Item, class... Args>
    Ref<Item> AddRow(const Asset<Template>& look, const std::string& label, Args&&... args);
    void AddButton(const std::string& label, Action click);
    void AddInput(const std::string& label, TextAction click);
    void AddNumber(const std::string& label, Range range, std::function<void(int)> click);

    Asset<Template> _item;
    Ref<Node> _content;
    Asset<Template> _optionalItem;
    Asset<Template> _switchItem;
    Asset<Template> _listOptionalItem;
    Asset<Template> _showItem;
    Asset<Template> _optionalItemL;
    Ref<DebuggerShowItem> _level;
    int curSTDataIndex = 0;

    NV_COMPONENT(DebuggerCustom, Component, _item, _content, _optionalItem, _switchItem, _listOptionalItem, _showItem,
                 _optionalItemL)
};

}  // namespace nuvora::DebuggerUtil
