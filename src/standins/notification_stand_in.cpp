/*
 * Keeps the pending series of notifications in memory and writes the calls to a journal. Schedule
 * decides from the delivery times whether a notification extends the series or replaces it. The
 * permission goes from pending to an answer by way of a delayed task on the main thread, and
 * settings choose the outcome.
 */
#include "standins/notification_stand_in.h"

#include "platform/main_thread.h"
#include "platform/settings.h"

namespace nuvora {
namespace {

constexpr double kSecondsToAnswer = 0.5;

}  // namespace

void NotificationStandIn::Initialize(const NotificationChannel& channel) {
    _calls.Record("channel", std::array{channel.id, channel.name, channel.description});
}

void NotificationStandIn::Schedule(const Notification& notification) {
    // Delivered ones go first, so that the comparison below is with one still to come.
    std::erase_if(_scheduled, [now = WallClock::Local()](const Notification& old) { return old.deliveryTime <= now; });
    // With 10:00 and 12:00 pending, 11:00 drops both and starts anew, while 13:00 is appended. An
    // equal time also starts anew, so the times stay strictly rising.
    if (!_scheduled.empty() && notification.deliveryTime <= _scheduled.back().deliveryTime) {
        _scheduled.clear();
        _calls.Record("cancel_all");
    }
    _scheduled.push_back(notification);
    _calls.Record("schedule", std::array{notification.deliveryTime.Format(), notification.title, notification.body,
                                         notification.data});
}

std::optional<Notification> NotificationStandIn::LastNotification() const {
    const std::string data = Settings::GetString("standins.notifications.opened_with");
    if (data.empty()) return std::nullopt;
    return Notification{.data = data};
}

void NotificationStandIn::RequestPermission() {
    _calls.Record("request_permission");
    _permission = NotificationPermission::RequestPending;
    // The setting is read when the answer falls due, so it can still be changed while the request
    // is pending.
    MainThread::PostAfter(kSecondsToAnswer, WhileAlive(this, [this] {
                              const bool deny = Settings::GetBool("standins.notifications.deny");
                              _permission = deny ? NotificationPermission::Denied : NotificationPermission::Allowed;
                          }));
}

void NotificationStandIn::OpenSettings(const std::string& action, const std::string& uri) {
    _calls.Record("open_settings", std::array{action, uri});
}

}  // namespace nuvora
