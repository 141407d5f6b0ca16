/// One reward in a cell of the calendar.
#pragma once

#include "board/data/common_reward.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {

class Image;
class Text;

struct TextStyle;

class DailyLoginRewardItem final : public Component {
public:
    void Init(const CommonReward& reward, bool isToday);
    /// The glow of what is still to be claimed.
    void SetPsShow(bool show);

private:
    Ref<Image> _icon;
    Ref<Text> _tmpCount;
    Asset<TextStyle> _materialToday;
    Ref<Node> _goPs;
    /// Only today's cell has this one.
    Ref<Node> _goPs2;
    bool _bIsToday = false;

    NV_COMPONENT(DailyLoginRewardItem, Component, _icon, _tmpCount, _materialToday, _goPs, _goPs2)
};

}  // namespace nuvora
