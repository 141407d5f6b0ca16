/// There is no store to review the game in, so this notes each request. The settings "standins.review.request_error"
/// and "standins.review.launch_error" make a step fail with that code.
#pragma once

#include "platform/main_thread.h"
#include "platform/services/store_review.h"
#include "platform/settings.h"
#include "standins/journal.h"

namespace nuvora {

class StoreReviewStandIn final : public StoreReview {
public:
    void RequestReviewFlow(Callback done) override { Answer("request", std::move(done)); }
    void LaunchReviewFlow(Callback done) override { Answer("launch", std::move(done)); }
    void OpenPage(const std::string& address) override { _calls.Record("openPage", address); }
    void GoToGooglePlayStore() override { _calls.Record("goToGooglePlayStore"); }

private:
    static constexpr double kAnswerTime = 0.3;

    void Answer(const std::string& step, Callback done) {
        _calls.Record(step);
        const std::string code = Settings::GetString("standins.review." + step + "_error");
        MainThread::PostAfter(kAnswerTime, [done, code] { done(code.empty() ? Error() : code); });
    }

    Journal _calls{"review"};
};

}  // namespace nuvora
