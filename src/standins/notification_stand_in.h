/// Notes the notifications that a phone would show. Settings below "standins.notifications": `deny` refuses the
/// permission, and `opened_with` is the data of a notification that the game is to have been opened from.
#pragma once

#include <vector>

#include "base/ref.h"
#include "platform/services/notification_manager.h"
#include "standins/journal.h"

namespace nuvora {

class NotificationStandIn final : public NotificationManager, public Object {
public:
    /// The latest series, soonest first.
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

    void Initialize(const NotificationChannel& channel) override;
    /// A series runs forward in time, so one that does not follow the last begins a new series and replaces the old.
    void Schedule(const Notification& notification) override;
    std::optional<Notification> LastNotification() const override;

    NotificationPermission Permission() const override { return _permission; }
    void RequestPermission() override;
    void OpenSettings(const std::string& action, const std::string& uri) override;

private:
    Journal _calls{"notifications"};
    std::vector<Notification> _scheduled;
    NotificationPermission _permission = NotificationPermission::NotRequested;
};

}  // namespace nuvora
