/// A desktop has nothing to shake, so this notes each request.
#pragma once

#include "platform/services/haptics_bridge.h"
#include "standins/journal.h"

namespace nuvora {

class HapticsStandIn final : public HapticsBridge {
public:
    const Journal& Calls() const { return _calls; }

    void DeviceShake() override { _calls.Record("deviceShake"); }
    void DeviceShake(const std::string& milliseconds, const std::string& repeat) override {
        _calls.Record("deviceShake", std::array{milliseconds, repeat});
    }

private:
    Journal _calls{"haptics"};
};

}  // namespace nuvora
