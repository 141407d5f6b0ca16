/*
 * Turns the JSON text that a mail carries into rewards; text that cannot be read leaves the mail
 * with none, and is logged.
 */
#include "shell/mail/mail_model.h"

#include "base/json.h"
#include "platform/log.h"

namespace nuvora {

std::vector<CommonReward> MailModel::Rewards() const {
    if (reward.empty()) return {};
    const json::Origin origin("the reward of mail " + mail_id);
    if (const auto parsed = TryParseJson<MailRewardModel>(reward)) return parsed->rewards;
    Log::Error("The reward of mail {} cannot be read: {}", mail_id, reward);
    return {};
}

}  // namespace nuvora
