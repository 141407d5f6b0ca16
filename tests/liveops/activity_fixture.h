/// Activities that are opened by hand or through the local server.
#pragma once

#include <memory>
#include <string>

#include "board/data/player_data_controller.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/framework/activity_models.h"
#include "liveops/framework/service_time_controller.h"
#include "platform/wall_clock.h"
#include "services/services_fixture.h"
#include "services/startup/sdk_helper.h"

namespace nuvora {

// Gives each test a player at level 10 without coins and a started SDK. The helpers are static
// because they work on the controllers' single instances, which hold the state between calls.
class ActivityTest : public ServicesTest {
protected:
    static constexpr int kPlaySeconds = 100;
    static constexpr int kSummarySeconds = 20;

    ActivityTest() {
        Player().InitData();
        // From zero, a test can compare the coins directly with the rewards paid.
        Player().SetCoin(0);
        SetLevel(10);
        SdkHelper::InitSdk();
    }

    static ActivityController& Controller() { return ActivityController::Instance(); }
    static PlayerDataController& Player() { return PlayerDataController::Instance(); }
    // Levels count from 1 and the index from 0, so level 10 is stored as 9.
    static void SetLevel(int level) { Player().SetCurLevelIndex(level - 1); }

    /// A period that begins now.
    static ActivityInfoResultModel Period(const std::string& rewardConfig, int playSeconds = kPlaySeconds) {
        ActivityInfoResultModel event;
        event.event_id = "test";
        event.period = 7;
        // Whole seconds in milliseconds, so an end time saved in seconds can be compared exactly.
        // By default play ends 100,000 ms later and the summary another 20,000 ms after that.
        event.cur_timestamp = WallClock::NowSeconds() * 1000;
        event.end_timestamp = event.cur_timestamp + playSeconds * 1000;
        event.summary_end_timestamp = event.end_timestamp + kSummarySeconds * 1000;
        event.event_info.reward_config = rewardConfig;
        return event;
    }

    // Null when the event did not open. The true lets a kind that is still locked be returned too,
    // which the plain lookup leaves out.
    template <class Kind>
    static std::shared_ptr<Kind> Open(const ActivityInfoResultModel& period, int levelLimit = 1) {
        Controller().TryOpenNewActivity(Kind::kType, period, levelLimit);
        return Controller().TryGetOpenedActivity<Kind>(true);
    }

    static void Win(int levels = 1) {
        for (int i = 0; i < levels; ++i) Controller().OnPassLevel();
    }

    static void SyncClock() {
        ServiceTimeController::Instance().SyncTime();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return ServiceTimeController::Instance().IsFinishedSync(); }));
    }
};

}  // namespace nuvora
