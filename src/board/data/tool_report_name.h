/// What analytics call the boosters.
#pragma once

#include "board/data/common_reward.h"

namespace nuvora {

/// Null for what is no booster.
constexpr const char* ToolReportName(EnumRewardItem item) {
    switch (item) {
        case EnumRewardItem::Hole:
            return "hole";
        case EnumRewardItem::Hammer:
            return "hammer";
        case EnumRewardItem::Magnet:
            return "toolbox";
        default:
            return nullptr;
    }
}

}  // namespace nuvora
