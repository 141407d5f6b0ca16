/*
 * Serves the operator's mails to the users and keeps what each user has done with them. Requests
 * reread the mail file through MailsOf, which joins its entries with the user's rows in
 * `mail_states`. Inbox then filters that list by cursor and expiry, while Change checks the
 * client's wishes against it and writes rows back. Status and claims live in the database alone,
 * so an edit to a mail's text in the file leaves them as they were.
 */
#include "standins/server/mailbox.h"

#include <algorithm>

#include "base/strings.h"
#include "platform/wall_clock.h"
#include "standins/server/accounts.h"
#include "standins/server/server_state.h"

namespace nuvora {
namespace {

constexpr int kMailNotExist = 70001;
constexpr int kRewardMailNotExist = 70012;
constexpr int kRewardNotMatch = 70013;

struct Mail {
    std::string mail_id;
    std::string title;
    std::string content;
    // The rewards as JSON text within the JSON; a claim must send the same text back.
    std::string reward;
    std::string mail_status;
    std::string reward_status;
    int64_t received_time = 0;
    // In milliseconds; 0 for a mail that does not expire.
    int64_t expire_time = 0;
    NV_RECORD(Mail, mail_id, title, content, reward, mail_status, reward_status, received_time, expire_time)
};

struct RewardText {
    std::vector<OperatorMail::Reward> rewards;
    NV_RECORD(RewardText, rewards)
};

// Both the inbox's reply and the body of a change request; the code here uses `mail_list` alone
// and leaves the other two empty.
struct MailLists {
    std::vector<Mail> mail_list;
    std::vector<Mail> update_mail_list;
    std::vector<Mail> delete_mail_list;
    NV_RECORD(MailLists, mail_list, update_mail_list, delete_mail_list)
};

struct Results {
    struct Result {
        std::string mail_id;
        NV_RECORD(Result, mail_id)
    };
    std::vector<Result> result;
    NV_RECORD(Results, result)
};

std::filesystem::path MailFile(const ServerState& state) { return state.Folders().home / "mails.json"; }

std::vector<OperatorMail> OperatorMails(const ServerState& state) {
    return ServerState::ReadFile<std::vector<OperatorMail>>(MailFile(state)).value_or(std::vector<OperatorMail>());
}

// Throws on a malformed time. MailsOf converts `sent` before it filters, so one bad entry fails
// the request even of a user whom that mail is not for.
int64_t ToMs(const std::string& time) {
    if (const auto parsed = DateTime::Parse(time)) return parsed->ToMs();
    throw std::runtime_error("mails.json: \"" + time + "\" is not a time such as 2027-01-31 12:00");
}

/// The user's mails that have been sent by now, oldest first.
std::vector<Mail> MailsOf(ServerState& state, const std::string& userId) {
    std::vector<Mail> mails;
    int64_t place = 0;
    for (const OperatorMail& entry : OperatorMails(state)) {
        // The client's cursor is a receive time, so mails of the same second must differ in it.
        const int64_t receivedTime = ToMs(entry.sent) + ++place;
        // Compares the plain `sent`, without the place added above, so a mail's position in the
        // file does not delay it.
        if (ToMs(entry.sent) > state.NowMs() || (!entry.user_id.empty() && entry.user_id != userId)) continue;
        const auto rows = state.Store().Run("SELECT status, claimed FROM mail_states WHERE user = ? AND mail = ?",
                                            {userId, entry.mail_id});
        // No row means that the user has not touched the mail yet: unread and unclaimed.
        mails.push_back({entry.mail_id, entry.title, entry.content, ToJsonText(RewardText{entry.rewards}),
                         rows.empty() ? "unread" : rows[0][0],
                         !rows.empty() && rows[0][1] == "1" ? "claimed" : "unclaimed", receivedTime,
                         entry.expires.empty() ? 0 : ToMs(entry.expires)});
    }
    std::ranges::sort(mails, {}, &Mail::received_time);
    return mails;
}

Answer Inbox(ServerState& state, const ServerRequest& request) {
    // A missing or unreadable cursor becomes 0, which brings the whole inbox.
    const int64_t cursor = ParseInt64(request.Query("latest_received_time")).value_or(0);
    MailLists lists;
    lists.mail_list = MailsOf(state, request.captures[0]);
    std::erase_if(lists.mail_list, [&](const Mail& mail) {
        // The cursor itself is excluded: of two mails sent at time T, received at T+1 and T+2, a
        // client with cursor T+1 gets just the second.
        return mail.received_time <= cursor || (mail.expire_time > 0 && mail.expire_time <= state.NowMs());
    });
    return {.data = ToJsonText(lists)};
}

/// Stores a new state for each listed mail that the user has. Repeating a claim confirms it again,
/// since the client resends until it hears back.
Answer Change(ServerState& state, const std::string& userId, const Json& payload, bool claim) {
    MailLists asked;
    FromJson(payload, asked);
    const std::vector<Mail> mails = MailsOf(state, userId);
    Results results;
    // Sent only when no listed mail could be changed; one success among several failures gives a
    // normal reply that lists the success. With several failures the last reason set is the one
    // told.
    Answer refusal = Answer::Refuse(claim ? kRewardMailNotExist : kMailNotExist, "no such mail");
    for (const Mail& change : asked.mail_list) {
        const auto mail = std::ranges::find(mails, change.mail_id, &Mail::mail_id);
        if (mail == mails.end()) continue;
        // Compares text, not meaning: the same rewards with other spacing or member order are
        // refused.
        if (claim && change.reward != mail->reward) {
            refusal = Answer::Refuse(kRewardNotMatch, "the reward does not match");
            continue;
        }
        // The key (user, mail) makes this replace the earlier row. A claim also marks the mail as
        // read, and a later status change carries an existing claim over instead of resetting it.
        state.Store().Run("INSERT OR REPLACE INTO mail_states VALUES (?, ?, ?, ?)",
                          {userId, mail->mail_id, claim ? "read" : change.mail_status,
                           int64_t{claim || mail->reward_status == "claimed"}});
        results.result.push_back({mail->mail_id});
    }
    return results.result.empty() ? refusal : Answer{.data = ToJsonText(results)};
}

}  // namespace

void AddMailRoutes(Router& router, ServerState& state) {
    const auto change = [&state](bool claim) {
        return ForKnownUser(state, [&state, claim](const ServerRequest& request, const Json& payload) {
            return Change(state, request.captures[0], payload, claim);
        });
    };
    const auto inbox = [&state](const ServerRequest& request, const Json&) { return Inbox(state, request); };
    router.Add("GET", "/user-api/user/*/inbox", ForKnownUser(state, inbox));
    router.Add("POST", "/user-api/user/*/mail", change(false));
    router.Add("POST", "/user-api/user/*/reward/claim", change(true));
}

void PostMail(ServerState& state, OperatorMail mail) {
    // A malformed file throws here, before the write, and so stays as the operator left it.
    std::vector<OperatorMail> mails = OperatorMails(state);
    if (mail.mail_id.empty()) mail.mail_id = "mail-" + std::to_string(mails.size() + 1);
    mail.sent = DateTime::FromMs(state.NowMs()).Format();
    mails.push_back(std::move(mail));
    Files::Write(MailFile(state), ToJsonText(mails, 2));
}

}  // namespace nuvora
