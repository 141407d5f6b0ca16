/// The app store's review sheet and its page for the game.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace nuvora {

class StoreReview {
public:
    /// The name of the error code, if there is one.
    using Error = std::optional<std::string>;
    /// Called later, on the main thread.
    using Callback = std::function<void(const Error&)>;

    virtual ~StoreReview() = default;

    virtual void RequestReviewFlow(Callback done) = 0;
    /// After a request that succeeded.
    virtual void LaunchReviewFlow(Callback done) = 0;
    virtual void OpenPage(const std::string& address) = 0;
    virtual void GoToGooglePlayStore() = 0;
};

}  // namespace nuvora
