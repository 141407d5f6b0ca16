/*
 * Fetches gift mails from the user service, queues them for display and claims their rewards until
 * the service confirms them. A mail moves from the queue to the claimed list when it is shown, and
 * leaves that list when a claim reply names it. Both lists are saved, so an unconfirmed claim
 * outlives a restart and goes out again with the next fetch. Init must run first, since a save
 * before it would overwrite the stored lists.
 */
#include "shell/mail/mail_controller.h"

#include <utility>

#include "base/strings.h"
#include "foundation/core/save_data_helper.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "services/userservice/qz_user_service_sdk.h"
#include "shell/home/popup_controller.h"
#include "shell/mail/mail_rewards_view.h"

namespace nuvora {
namespace {

using QZUserService::QZUserServiceCode;
using QZUserService::QZUserServiceSDK;

constexpr std::string_view kQueueKey = "MailList";
constexpr std::string_view kClaimedKey = "ClaimedMailList";
constexpr std::string_view kCursorKey = "LastMailReceivedTime";
constexpr int64_t kFromTheStart = -1;
/// The cursor is the received time of a mail, in milliseconds; one beyond every such time would shut out all mail.
constexpr FieldRange kCursors{.min = kFromTheStart, .max = kLatestTime * 1000};

// Serves the request and the reply alike; of the reply only the id is used.
struct Claim {
    std::string mail_id;
    std::string reward;
    NV_RECORD(Claim, mail_id, reward)
};

struct ClaimRequest {
    std::vector<Claim> mail_list;
    NV_RECORD(ClaimRequest, mail_list)
};

struct ClaimReply {
    std::vector<Claim> result;
    NV_RECORD(ClaimReply, result)
};

// Copies the reply and posts the handler to the main thread, so the lists aren't touched on
// whatever thread the service answers from.
QZUserService::Callback OnMainThread(void (MailController::*handler)(QZUserServiceCode, const std::string&)) {
    return [handler](QZUserServiceCode code, const std::string& reply) {
        MainThread::Post([handler, code, reply] { (MailController::Instance().*handler)(code, reply); });
    };
}

}  // namespace

void MailController::Init() {
    _queMails = SaveDataHelper::Load<std::vector<MailModel>>(kQueueKey);
    _claimedMails = SaveDataHelper::Load<std::vector<MailModel>>(kClaimedKey);
}

void MailController::SaveMailList() const {
    SaveDataHelper::Save(kQueueKey, _queMails);
    SaveDataHelper::Save(kClaimedKey, _claimedMails);
}

void MailController::AddMail(MailModel mail) {
    _queMails.push_back(std::move(mail));
    SaveMailList();
}

void MailController::FetchMail() {
    // Repeats claims that are still unconfirmed, even when a fetch is already running and the
    // method returns below.
    ClaimReward();
    // A second request with the same cursor would bring the same gifts again.
    if (std::exchange(_isFetching, true)) return;
    const int64_t cursor = SaveDataHelper::Load(kCursorKey, kFromTheStart, kCursors);
    QZUserServiceSDK::Instance().FetchMails(cursor, OnMainThread(&MailController::OnFetched));
}

void MailController::OnFetched(QZUserServiceCode code, const std::string& reply) {
    // Cleared ahead of every return, so a failed request doesn't block the next one.
    _isFetching = false;
    // This code ends the fetch without the error log below.
    if (code == QZUserServiceCode::SDKInternalError) return;
    const json::Origin origin("the mail list");
    const auto fetched = code == QZUserServiceCode::Success ? TryParseJson<MailFetchModel>(reply) : std::nullopt;
    if (!fetched) return Log::Error("mail get failure:{} : {}!!!", CodeName(code), reply);
    if (fetched->mail_list.empty()) return;

    for (const MailModel& mail : fetched->mail_list) {
        // Compared in lower case, so "Unread" passes too. A mail that is skipped leaves the cursor
        // alone.
        if (ToLower(mail.mail_status) != "unread") continue;
        SaveDataHelper::Save(kCursorKey, mail.received_time);
        AddMail(mail);
    }
    PopupController::Instance().TryToPopup();
    Log::Info("mail get success:{}!!!", reply);
}

// Shows at most one mail per call, the longest queued first, and returns false when none is
// waiting.
bool MailController::CheckShowMail() {
    if (_queMails.empty()) return false;
    // Has to be a copy, because the erase destroys the front element.
    const MailModel mail = _queMails.front();
    _queMails.erase(_queMails.begin());
    MailRewardsView::Show(mail);
    _claimedMails.push_back(mail);
    // Saved before the claim is sent, with the mail already in the claimed list, so a claim
    // without an answer can be repeated.
    SaveMailList();
    ClaimReward();
    return true;
}

void MailController::ClaimReward() {
    if (_claimedMails.empty()) return;
    ClaimRequest request;
    // Sends the whole list, so mails still awaiting confirmation are claimed again along with the
    // new one.
    for (const MailModel& mail : _claimedMails) request.mail_list.push_back({mail.mail_id, mail.reward});
    const json::Tree parameters = json::Make();
    ToJson(*parameters, request);
    QZUserServiceSDK::Instance().ClaimReward(*parameters, OnMainThread(&MailController::OnClaimed));
}

void MailController::OnClaimed(QZUserServiceCode code, const std::string& reply) {
    const auto confirmed = code == QZUserServiceCode::Success ? TryParseJson<ClaimReply>(reply) : std::nullopt;
    // A failure or an unreadable reply leaves the claimed list as it is for the next attempt.
    if (!confirmed) return Log::Error("mail upload failure:{}!!!", CodeName(code));
    for (const Claim& claim : confirmed->result) {
        // Removes only what the reply names: with mails A and B claimed and A confirmed, B stays.
        // An id that is no longer in the list matches nothing.
        std::erase_if(_claimedMails, [&](const MailModel& mail) { return mail.mail_id == claim.mail_id; });
    }
    SaveMailList();
    Log::Info("mail upload success:{}!!!", reply);
}

}  // namespace nuvora
