/// The host's vibration motor.
#pragma once

#include <string>

namespace nuvora {

class HapticsBridge {
public:
    virtual ~HapticsBridge() = default;

    /// The host's standard tick.
    virtual void DeviceShake() = 0;
    /// A `repeat` of "-1" shakes once.
    virtual void DeviceShake(const std::string& milliseconds, const std::string& repeat) = 0;
};

}  // namespace nuvora
