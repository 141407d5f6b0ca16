/// Gift mails, as the user service sends them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/reflect.h"
#include "board/data/common_reward.h"

namespace nuvora {

struct MailModel {
    std::string mail_id;
    std::string title;
    std::string content;
    /// A `MailRewardModel` as JSON text. A claim quotes it back.
    std::string reward;
    std::string mail_status;
    std::string reward_status;
    int64_t received_time = 0;
    int64_t expire_time = 0;

    /// None when `reward` cannot be read, which is logged.
    std::vector<CommonReward> Rewards() const;

    NV_RECORD(MailModel, mail_id, title, content, reward, mail_status, reward_status, received_time, expire_time)
    /// UTC milliseconds; a moment beyond any date reads as none.
    NV_RANGES({"received_time", 0, kLatestTime * 1000}, {"expire_time", 0, kLatestTime * 1000})
};

/// The reply to a fetch. Its lists of updated and deleted mails are of no use to the game.
struct MailFetchModel {
    std::vector<MailModel> mail_list;

    NV_RECORD(MailFetchModel, mail_list)
};

struct MailRewardModel {
    std::vector<CommonReward> rewards;

    NV_RECORD(MailRewardModel, rewards)
};

}  // namespace nuvora
