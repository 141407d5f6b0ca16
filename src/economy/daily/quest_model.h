/// One of today's quests, as it is saved.
#pragma once

#include <climits>
#include <string>

#include "base/reflect.h"
#include "board/data/common_reward.h"

namespace nuvora {

enum class DailyQuestType { DailyLogin = 1, AddBox = 2, CompleteLevel = 3, UseItem = 4 };
NV_ENUM(DailyQuestType, DailyLogin, AddBox, CompleteLevel, UseItem)

struct QuestModel {
    /// Its place in the day's list, from 1.
    int id = 0;
    DailyQuestType type = DailyQuestType::DailyLogin;
    /// The English title, with "{0}" for the needed count.
    std::string showTip;
    int needCount = 0;
    int hasCount = 0;
    bool hasClaimed = false;
    CommonReward reward;

    bool IsFinished() const { return hasCount >= needCount; }
    bool CanClaim() const { return IsFinished() && !hasClaimed; }

    NV_RECORD(QuestModel, id, type, showTip, needCount, hasCount, hasClaimed, reward)
    NV_RANGES({"needCount", 0, INT_MAX, OutOfRange::Clamp}, {"hasCount", 0, INT_MAX, OutOfRange::Clamp})
};

}  // namespace nuvora
