#include "services/userservice/operation.h"

#include "platform/log.h"

namespace nuvora::QZUserService {

Operation::Operation(Ref<Object> owner, Callback callback)
    : _owner(std::move(owner)), _callback(std::make_shared<Callback>(std::move(callback))) {}

void Operation::Finish(QZUserServiceCode code, const std::string& text) const {
    if (const Callback callback = std::exchange(*_callback, nullptr)) callback(code, text);
}

void Operation::Refuse(QZUserServiceCode code, const std::string& message) const {
    Log::Info("{}", message);
    Finish(code, message);
}

void Operation::Fail(const std::string& text) const { Finish(QZUserServiceCode::SDKInternalError, text); }

std::function<void(int, const std::string&)> Operation::FailWithText() const {
    return [operation = *this](int, const std::string& text) { operation.Fail(text); };
}

void Operation::Attempt(const Action& step) const {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("[QZUserService]{}", error.what());
        Fail();
    }
}

}  // namespace nuvora::QZUserService
