/// The picture of a reward on the wheel or in the calendar.
#pragma once

#include "board/data/common_reward.h"

namespace nuvora {

class Image;

struct DailyRewardIcon {
    float coinScale;
    float otherScale;

    void Show(Image& image, const CommonReward& reward) const;
};

}  // namespace nuvora
