/*
 * Keeps the server's second together with the real-time reading taken when it arrived, and works
 * out the current time from the two. SyncTime sends the request, and OnReply stores the pair and
 * then informs everyone waiting. OnFailure leads back into SyncTime through a timer until the list
 * of retry intervals is used up.
 */
#include "liveops/framework/service_time_controller.h"

#include "foundation/core/time_utils.h"
#include "foundation/core/timer.h"
#include "liveops/framework/activity_controller.h"
#include "platform/time.h"
#include "services/backend/client_http.h"
#include "services/startup/sdk_helper.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {
namespace {

struct GetTimeResultModel {
    /// Milliseconds, from the first second after 1970 to the end of the year 9999, where the calendar stops.
    int64_t server_timestamp = 0;
    NV_RECORD(GetTimeResultModel, server_timestamp)
    NV_RANGES({"server_timestamp", 1000, kLatestTime * 1000 + 999})
};

}  // namespace

void ServiceTimeController::SyncTime(Action onFetched) {
    Timer::Cancel(_retryTimer);
    // Queued before the check below, so a callback given while a request is in flight is called
    // when that request succeeds.
    if (onFetched) _onFetched.push_back(std::move(onFetched));
    if (_isRequesting || IsFinishedSync()) return;
    _isRequesting = true;
    ClientHttp::HttpGet("/game-api/time", UserInfoCache::Instance().UserInfo().user_id,
                        WhileAlive(this, [this](const std::string& text) { OnReply(text); }),
                        WhileAlive(this, [this](int) { OnFailure(); }), /*isV2=*/false);
}

void ServiceTimeController::OnReply(const std::string& text) {
    const json::Origin origin("the time reply");
    // Text that does not parse becomes 0 and takes the failure path. Division drops the
    // milliseconds: 1,999 gives 1.
    const int64_t seconds =
        TryParseJson<GetTimeResultModel>(text).value_or(GetTimeResultModel()).server_timestamp / 1000;
    if (seconds <= 0) return OnFailure();
    _isRequesting = false;
    _retryTimes = 0;
    _lastTimeStamp = seconds;
    _lastRealtime = Time::Real();

    // The queue is emptied before the calls, so a callback may call SyncTime without changing the
    // list being walked. The new time is already stored, so callbacks read server time.
    for (const Action& onFetched : std::exchange(_onFetched, {})) onFetched();
    OnFetchedNewTime.Raise(seconds);
    ActivityController::Instance().CheckActivity();
}

void ServiceTimeController::OnFailure() {
    _isRequesting = false;
    // With three intervals there are up to three automatic retries. The count returns to 0 only on
    // success, but a later SyncTime call can still send a request.
    if (_retryTimes >= SdkHelper::RetryIntervals.size()) return;
    Timer::Cancel(_retryTimer);
    _retryTimer = Timer::DelayAction(this, SdkHelper::RetryIntervals[_retryTimes++], [this] { SyncTime(); });
}

int64_t ServiceTimeController::GetCurUtcSecond() const {
    if (!IsFinishedSync()) return TimeUtils::GetCurrentUTSeconds();
    // The cast drops the fraction: 59.9 seconds after a stored 1000 gives 1059.
    return _lastTimeStamp + static_cast<int64_t>(Time::Real() - _lastRealtime);
}

int64_t ServiceTimeController::GetCurUtcMilliseconds() const {
    return IsFinishedSync() ? GetCurUtcSecond() * 1000 : TimeUtils::GetCurrentUTMilliseconds();
}

int64_t ServiceTimeController::GetTodayRemainSeconds() const {
    const DateTime now = WallClock::ToLocal(GetCurUtcSecond());
    // At 23:59:50 this is 10; at midnight itself it is a whole day, not 0.
    return now.Date().AddDays(1).ToSeconds() - now.ToSeconds();
}

// The result is cut towards zero: an offset of +5:30 gives 5, and -3:30 gives -3.
int ServiceTimeController::GetTimeZone() { return WallClock::StandardUtcOffset() / TimeUtils::HourInSeconds; }

}  // namespace nuvora
