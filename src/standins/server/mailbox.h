#pragma once

#include <string>
#include <vector>

#include "base/reflect.h"
#include "standins/server/router.h"

namespace nuvora {

class ServerState;

/// An entry of the operator's "mails.json". Every user gets it, unless `user_id` names one.
struct OperatorMail {
    struct Reward {
        int rewardItem = 0;
        int count = 0;
        NV_RECORD(Reward, rewardItem, count)
    };

    std::string mail_id;
    std::string title;
    std::string content;
    std::vector<Reward> rewards = {};
    /// Times in UTC, as "2027-01-31 12:00". The mail shows from `sent` until `expires`, if given.
    std::string sent = {};
    std::string expires = {};
    std::string user_id = {};
    NV_RECORD(OperatorMail, mail_id, title, content, rewards, sent, expires, user_id)
};

/// The inbox, mail status and reward claims.
void AddMailRoutes(Router& router, ServerState& state);

/// Adds a mail to the operator's file, sent now.
void PostMail(ServerState& state, OperatorMail mail);

}  // namespace nuvora
