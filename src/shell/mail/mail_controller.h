/// Fetches the player's gift mails and shows them one at a time. A mail is queued, then shown and paid, then reported
/// as claimed until the service confirms that. Both lists are saved, so a gift is neither lost nor paid twice.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "services/userservice/qz_user_service_code.h"
#include "shell/mail/mail_model.h"

namespace nuvora {

class MailController final : public Singleton<MailController> {
public:
    /// Repeats the unconfirmed claims and asks for new mail.
    void FetchMail();
    /// Shows the oldest mail of the queue; false when there is none.
    bool CheckShowMail();
    /// Reports every unconfirmed claim.
    void ClaimReward();

    void AddMail(MailModel mail);
    void SaveMailList() const;
    int CurMailCount() const { return static_cast<int>(_queMails.size()); }

    /// The service's answers, on the main thread.
    void OnFetched(QZUserService::QZUserServiceCode code, const std::string& reply);
    void OnClaimed(QZUserService::QZUserServiceCode code, const std::string& reply);

private:
    void Init() override;

    std::vector<MailModel> _queMails;
    std::vector<MailModel> _claimedMails;
    bool _isFetching = false;
};

}  // namespace nuvora
