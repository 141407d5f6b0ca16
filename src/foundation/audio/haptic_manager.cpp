/*
 * Turns an impact's strength into a duration in text and hands it to the host's haptics bridge;
 * without a bridge nothing happens.
 */
#include "foundation/audio/haptic_manager.h"

#include "platform/host.h"
#include "platform/services/haptics_bridge.h"

namespace nuvora {
namespace {

constexpr const char* kNoRepeat = "-1";

const char* DurationOf(ImpactFeedback feedback) {
    switch (feedback) {
        case ImpactFeedback::Light:
            return "30";
        case ImpactFeedback::Midium:
            return "60";
        case ImpactFeedback::Heavy:
            return "200";
    }
    // Reached only by a value outside the enum.
    return "0";
}

}  // namespace

void HapticManager::Impact(ImpactFeedback feedback) { AndroidHapticImpact(DurationOf(feedback)); }

void HapticManager::AndroidHapticImpact(const std::string& time) {
    HapticsBridge* bridge = Host::Find<HapticsBridge>();
    if (!bridge) return;
    // With the flag set the duration is dropped: "200" for a heavy impact never reaches the
    // bridge.
    if (UseAndroidHapticFeedback) {
        bridge->DeviceShake();
    } else {
        bridge->DeviceShake(time, kNoRepeat);
    }
}

}  // namespace nuvora
