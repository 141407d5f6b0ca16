/// The host's local notifications, which it shows at a set time while the game is not running.
#pragma once

#include <optional>
#include <string>

#include "platform/wall_clock.h"

namespace nuvora {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title = {};
    std::string body = {};
    /// A channel's id.
    std::string group = {};
    /// On the device's local clock.
    DateTime deliveryTime = {};
    /// Comes back to the game when the player opens it from this notification.
    std::string data = {};
    std::optional<int> badgeNumber = {};
    /// A tap removes it.
    bool autoCancel = true;
};

enum class NotificationPermission { NotRequested, RequestPending, Allowed, Denied };

class NotificationManager {
public:
    virtual ~NotificationManager() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    /// The one that the game was opened from.
    virtual std::optional<Notification> LastNotification() const = 0;

    virtual NotificationPermission Permission() const = 0;
    /// The permission is pending until the player has answered.
    virtual void RequestPermission() = 0;
    /// Opens a page of the system's settings.
    virtual void OpenSettings(const std::string& action, const std::string& uri) = 0;
};

}  // namespace nuvora
