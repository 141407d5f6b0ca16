#pragma once

#include <memory>
#include <string>

#include "base/ref.h"
#include "services/userservice/qz_user_service_code.h"

namespace nuvora::QZUserService {

/// One call of the user service, which may take several requests. Copies share its callback, and
/// whatever happens on the way, that is called exactly once (unless the owner goes first).
class Operation final {
public:
    Operation(Ref<Object> owner, Callback callback);

    const Ref<Object>& Owner() const { return _owner; }

    void Finish(QZUserServiceCode code, const std::string& text) const;
    /// Logs the message and finishes with it.
    void Refuse(QZUserServiceCode code, const std::string& message) const;
    /// Finishes with `SDKInternalError`.
    void Fail(const std::string& text = "sdk internal error.") const;
    /// A request's failure handler that fails the operation with the text it gets.
    std::function<void(int, const std::string&)> FailWithText() const;
    /// Runs a step; if that throws, the error is logged and the operation fails.
    void Attempt(const Action& step) const;

private:
    Ref<Object> _owner;
    std::shared_ptr<Callback> _callback;
};

}  // namespace nuvora::QZUserService
