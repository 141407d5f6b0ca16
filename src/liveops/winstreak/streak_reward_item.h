/// One reward in the bubble of a tower's box.
#pragma once

#include "board/data/common_reward.h"
#include "engine/scene/component.h"

namespace nuvora {

class Image;
class Text;

class StreakRewardItem final : public Component {
public:
    void SetReward(const CommonReward& reward);

private:
    Ref<Image> _imgIcon;
    Ref<Text> _txtNum;

    NV_COMPONENT(StreakRewardItem, Component, _imgIcon, _txtNum)
};

}  // namespace nuvora
