/*
 * Plans reminders for a player who stays away, and decides when to ask for permission to post
 * them. `ProcessNotification` stops early if the remote switch is off or there are no texts.
 * Otherwise it counts from the player's current day, draws a text for each date and hands it to
 * `NotificationController`.
 */
#include "shell/notifications/screw_notification_controller.h"

#include "board/data/player_data_controller.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/random_utils.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/time_utils.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "shell/notifications/notification_controller.h"

namespace nuvora {
namespace {

constexpr int kRounds = 5;
constexpr int kDaysPerRound = 3;
constexpr int kQuietDays = 3;
constexpr int kDeliveryHour = 12;
/// Until then, a night's play counts towards the day before.
constexpr int kDayStartHour = 5;

constexpr std::string_view kRequestedKey = "NotificationPermissionRequested";
constexpr int kLevelsBeforeAsking = 2;

// The date on a clock set back by the five night hours. At 02:00 UTC on the 10th in zone +1, the
// shift is -4 hours, which gives 22:00 on the 9th, so the 9th still counts.
DateTime PlayersToday() {
    const int hoursAhead = PlayerDataController::Instance().LocalTimeZone() - kDayStartHour;
    return WallClock::Utc().AddSeconds(hoursAhead * TimeUtils::HourInSeconds).Date();
}

// Needs at least one text. With distinct ids and two or more texts, none comes twice running,
// since the last then differs from the first. The reference points at a slot that the next shuffle
// may refill, so use it before drawing again.
const PushInfo& DrawText(std::vector<PushInfo>& texts, int previousId) {
    RandomUtils::Shuffle(texts);
    return texts.front().id == previousId ? texts.back() : texts.front();
}

void SendAtNoon(const PushInfo& text, const DateTime& date) {
    const DateTime utc = DateTime::FromSeconds(WallClock::FromLocal({date.year, date.month, date.day, kDeliveryHour}));
    NotificationController::Instance().SendNotification(Localize(text.title), Localize(text.content), utc,
                                                        std::to_string(text.id));
}

}  // namespace

void ScrewNotificationController::ProcessNotification() {
    const MiscConfig& switches = RemoteConfigCache::Live().misc_config;
    if (!switches.push_active) return;
    const Asset<PushConfig> config = ResourceLoadHelper::LoadConfig<PushConfig>("PushConfig");
    if (!config || config->PushInfos.empty()) return;

    // A copy, because drawing shuffles the list and the loaded config should keep its order.
    std::vector<PushInfo> texts = config->PushInfos;
    const DateTime start = PlayersToday().AddDays(switches.push_offline_days);
    int previousId = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int day = 1; day <= kDaysPerRound; ++day) {
            const PushInfo& text = DrawText(texts, previousId);
            // A round spans six days, so the offsets from `start` are 1, 2, 3, then 7, 8, 9, and
            // at last 25, 26, 27.
            SendAtNoon(text, start.AddDays(round * (kDaysPerRound + kQuietDays) + day));
            previousId = text.id;
        }
    }
}

void ScrewNotificationController::TryRequestAfterLevelSuccess() {
    if (SaveDataHelper::Load(kRequestedKey, false)) return;
    if (PlayerDataController::Instance().CurrentLevel() <= kLevelsBeforeAsking) return;
    // Saved before asking, so that a game closed during the request does not ask again.
    SaveDataHelper::Save(kRequestedKey, true);
    NotificationController::Instance().RequestNotificationPermission();
}

}  // namespace nuvora
