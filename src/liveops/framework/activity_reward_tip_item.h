/// One reward in an `ActivityRewardTipView`.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "liveops/framework/activity_types.h"

namespace nuvora {

class Image;
class Text;

class ActivityRewardTipItem final : public Component {
public:
    // Returns the item itself, so that calls can be chained. `prefix` is handed to the helper that
    // makes the count's text.
    Ref<ActivityRewardTipItem> Init(RewardPair reward, const std::string& prefix = "x");

private:
    Ref<Image> _imgIcon;
    Ref<Text> _tmpCount;

    NV_COMPONENT(ActivityRewardTipItem, Component, _imgIcon, _tmpCount)
};

}  // namespace nuvora
