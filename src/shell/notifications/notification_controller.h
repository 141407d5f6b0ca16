/// The game's way to the host's notifications, on its one channel. On a host without them it does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/core/component_singleton.h"
#include "platform/services/notification_manager.h"

namespace nuvora {

class NotificationController final : public ComponentSingleton<NotificationController> {
public:
    void SendNotification(const std::string& title, const std::string& body, const DateTime& deliveryTimeUtc,
                          const std::string& data, std::optional<int> badgeNumber = {});
    /// The one that the game was opened from.
    std::optional<Notification> GetLastNotification() const;

    /// The callback, if any, hears whether posting is allowed.
    void RequestNotificationPermission(std::function<void(bool)> callback = {});
    NotificationPermission CheckNotificationPermission() const;
    void OpenApplicationSettings();

private:
    void ClaimInstance() override;

    NV_COMPONENT(NotificationController, Component)
};

}  // namespace nuvora
