/*
 * Forwards the game's calls to the host's notification manager, which is looked up anew for each
 * call. `ClaimInstance` registers the channel that every scheduled notification names as its
 * group. Without a manager, sending and opening the settings are skipped, there is no last
 * notification, and the permission reads as denied. A request for permission runs as a routine
 * over several frames, because the answer comes later.
 */
#include "shell/notifications/notification_controller.h"

#include <utility>

#include "engine/scene/register.h"
#include "engine/scene/routine.h"
#include "platform/app_info.h"
#include "platform/host.h"

namespace nuvora {
namespace {

constexpr const char* kChannelId = "game_channel";

NotificationManager* Manager() { return Host::Find<NotificationManager>(); }

// The callback is taken by value, so the routine keeps its own copy while it waits across frames.
Routine AskForPermission(std::function<void(bool)> callback) {
    // Without a manager the permission is `Denied`, never pending, so the wait ends at once and
    // the callback hears false.
    const NotificationController& controller = NotificationController::Instance();
    if (Manager()) Manager()->RequestPermission();
    while (controller.CheckNotificationPermission() == NotificationPermission::RequestPending) co_await Wait::Frame();
    if (callback) callback(controller.CheckNotificationPermission() == NotificationPermission::Allowed);
}

}  // namespace

NV_REGISTER(NotificationController)

void NotificationController::ClaimInstance() {
    ComponentSingleton::ClaimInstance();
    Scene::Persist(GetNode());
    if (Manager()) Manager()->Initialize({kChannelId, "Default Game Channel", "Generic notifications"});
}

void NotificationController::SendNotification(const std::string& title, const std::string& body,
                                              const DateTime& deliveryTimeUtc, const std::string& data,
                                              std::optional<int> badgeNumber) {
    if (!Manager()) return;
    // Callers give the delivery time in UTC, while the manager is given local time.
    Manager()->Schedule({.title = title,
                         .body = body,
                         .group = kChannelId,
                         .deliveryTime = WallClock::ToLocal(deliveryTimeUtc.ToSeconds()),
                         .data = data,
                         .badgeNumber = badgeNumber});
}

std::optional<Notification> NotificationController::GetLastNotification() const {
    return Manager() ? Manager()->LastNotification() : std::nullopt;
}

void NotificationController::RequestNotificationPermission(std::function<void(bool)> callback) {
    StartRoutine(this, AskForPermission(std::move(callback)));
}

NotificationPermission NotificationController::CheckNotificationPermission() const {
    return Manager() ? Manager()->Permission() : NotificationPermission::Denied;
}

void NotificationController::OpenApplicationSettings() {
    if (!Manager()) return;
    // This action and the package address together open Android's details page for this very app.
    Manager()->OpenSettings("android.settings.APPLICATION_DETAILS_SETTINGS", "package:" + AppInfo::Identifier());
}

}  // namespace nuvora
