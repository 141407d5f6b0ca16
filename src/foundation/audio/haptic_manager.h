/// Drives the device's vibration through the host, if it has any.
#pragma once

#include <string>

namespace nuvora {

enum class ImpactFeedback { Light, Midium, Heavy };
enum class NotificationFeedback { Success, Warning, Error };

class HapticManager final {
public:
    /// While set, the host plays its own standard tick, whatever the strength that was asked for.
    static inline bool UseAndroidHapticFeedback = true;

    static void Impact(ImpactFeedback feedback);
    /// The duration is in milliseconds.
    static void AndroidHapticImpact(const std::string& time);
    /// Our hosts have no patterns for these two.
    static void Notification(NotificationFeedback) {}
    static void Selection() {}
    static bool IsSupport() { return true; }
};

}  // namespace nuvora
