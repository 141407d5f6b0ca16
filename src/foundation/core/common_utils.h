/// The feedback e-mail.
#pragma once

#include <string>

namespace nuvora {

class CommonUtils final {
public:
    /// Opens the player's mail program, addressed to the setting "app.feedback_address"; tells the player if there is
    /// none that opens.
    static void ShowFeedbackEmail();
    /// Room for a message, then who and what is asking; escaped for use in a link.
    static std::string EmailBody();
};

}  // namespace nuvora
