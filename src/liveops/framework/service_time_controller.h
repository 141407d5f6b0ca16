#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "foundation/core/singleton.h"

namespace nuvora {

class Timer;

/// The game's "now": the backend's time, fetched once and carried forward in real time, so that
/// changing the device's clock gains nothing. Until that has worked, it is the device's time.
class ServiceTimeController final : public Singleton<ServiceTimeController> {
public:
    /// With the server's time in Unix seconds.
    Event<int64_t> OnFetchedNewTime;

    /// Does nothing while a request is in flight or once one has succeeded. Failures are retried.
    void SyncTime(Action onFetched = {});
    bool IsFinishedSync() const { return _lastTimeStamp > 0; }

    int64_t GetCurUtcSecond() const;
    int64_t GetCurUtcMilliseconds() const;
    /// Until the next local midnight.
    int64_t GetTodayRemainSeconds() const;
    /// Whole hours ahead of UTC, without daylight saving.
    static int GetTimeZone();

private:
    void OnReply(const std::string& text);
    void OnFailure();

    std::shared_ptr<Timer> _retryTimer;
    bool _isRequesting = false;
    int64_t _lastTimeStamp = -1;
    size_t _retryTimes = 0;
    double _lastRealtime = 0;
    std::vector<Action> _onFetched;
};

}  // namespace nuvora
