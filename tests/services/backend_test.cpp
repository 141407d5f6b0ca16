/*
 * Tests the client's side of the backend together with the local server: how requests are
 * encrypted and signed, how replies are judged, and how profile, event periods and server time
 * follow from them. Requests go out through Http, where the fixture records them and answers from
 * canned, or lets the server answer when that queue is empty. Replies arrive while frames run, so
 * a test sends, runs frames and then checks. The wall clock starts at 10:00 UTC on 2 March 2026
 * and moves only with frames or by an explicit call, which makes signatures and periods exact.
 */
#include "engine/scene/scene.h"
#include "foundation/core/save_data_helper.h"
#include "liveops/framework/activity_http_util.h"
#include "liveops/framework/count_down_timer.h"
#include "liveops/framework/service_time_controller.h"
#include "platform/time.h"
#include "platform/wall_clock.h"
#include "services/backend/client_http.h"
#include "services/services_fixture.h"
#include "services/startup/sdk_helper.h"
#include "services/startup/user_info_cache.h"
#include "services/userservice/connection_mananger.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Backend : public ServicesTest {
protected:
    // The login finishes over several frames, so this waits for it. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void LogIn() {
        SdkHelper::InitSdk();
        SdkHelper::Login({});
        ASSERT_TRUE(RunUntil(SdkHelper::IsLogin));
    }

    // The callback writes to a local variable, so the reply has to arrive within the frames run
    // here. If none does, the caller gets an empty model.
    ActivityRequestResultModel ListEvents(const std::string& id) {
        ActivityRequestResultModel result;
        ActivityHttpUtil::RequestSingleActivity(id, [&](const ActivityRequestResultModel& reply) { result = reply; });
        RunFrames();
        return result;
    }

    // Turns the model into a plain request for Http::SendBlocking, so a test can alter it first
    // and see the server's raw status.
    static HttpRequest AsSent(const ClientRequestModel& model) {
        return {model.endpoint, model.method, model.headers, model.body};
    }

    const std::map<std::string, int> kBody = {{"a", 1}};
};

// The expected texts were worked out with `openssl enc -aes-128-ecb`, `openssl md5` and `openssl base64`.
TEST_F(Backend, CiphersAndRequestIdsAreThoseOfOpenssl) {
    const std::string v1 = ClientHttp::GetEncryptBody(kBody, false);
    const std::string v2 = ClientHttp::GetEncryptBody(kBody, true);
    EXPECT_EQ(v1, "ZnYwWZaz7lhpqNxGdASHdA==");
    EXPECT_EQ(v2, "nMpw5WVDfNNreLH9gj6CtQ==");
    // The id stands at index 5 here and at index 6 in the version two list below. The method is
    // part of what it is made from, since GET and POST give different ids for the same body.
    EXPECT_EQ(ClientHttp::GetHeaders("GET", v1, "u1", false).at(5).second,
              "MTc0MTM0NTM5Mzc5NWZhMWFiOWU0NGJkYjQzOGJlMDA=");
    EXPECT_EQ(ClientHttp::GetHeaders("POST", v1, "u1", false).at(5).second,
              "NmEyYjAzYjBmYWI5NDI0NTc1Y2VkMjk4NTczYmQ1NzA=");
    EXPECT_THAT(
        ClientHttp::GetHeaders("POST", v2, "u1", true),
        ElementsAre(Pair("User-Id", "u1"), Pair("Platform", "android"), Pair("Bundle-Id", "games.nuvora.screws"),
                    Pair("Client-Version", "1.0.0"), Pair("Timestamp", "1772445600000"), Pair("App-Name", "Nuvora"),
                    Pair("Request-Id", "NTY5YWJlMjk5MzRmZTJmMTE4YTE5ZjRjNDBiZjZkZDE="),
                    Pair("Content-Type", "application/json")));

    const ClientRequestModel time = ClientHttp::CreateRequestModel("/game-api/time", "GET", std::nullopt, "", false);
    EXPECT_EQ(
        Http::SendBlocking({time.endpoint, "GET", time.headers}).body,
        R"({"code":200,"message":"OK","data":"Ho52mzvhLAU4jxM8yt5WL3jS1sqKllK+WhMaiOuWKdrUQmL3DGb60oDfGTBr5dqR"})");

    RunFrames();
    const HttpHeaders headers = QZUserService::ConnectionMananger::GetHeaders("POST", v1);
    // The frame run above has moved the clock by a sixtieth of a second, and this class writes the
    // fraction into its timestamp: 16.67 ms past the full second.
    EXPECT_THAT(headers.at(3), Pair("Timestamp", "1772445600016.67"));
    EXPECT_THAT(headers.at(6), Pair("Request-Id", "OGExMjZjMTMxZDEyMDA4NzI0NGZmNTI4OWRlNDAxMGE="));
}

TEST_F(Backend, EachKindOfBadReplyHasItsCode) {
    static constexpr int kDelivered = 1;
    // Each reply stands beside the one number that must be heard for it. The first has a good
    // body, so it fails by its result alone. 4294967496 is 2^32 + 200 and would pass for 200 if
    // cut to 32 bits. "AAAA" decodes to three bytes, which is no whole AES block. A code of 200
    // sent as text is accepted, and so is an empty payload.
    const std::pair<HttpResponse, int> cases[] = {
        {{HttpResult::ProtocolError, 500, Sealed("x").body}, 0},
        {Raw(""), -1},
        {Raw("[]"), -2},
        {Raw("<html>"), -2},
        {Raw("null"), -3},
        {Raw("{}"), -3},
        {Raw(R"({"code":null})"), -4},
        {Raw(R"({"code":4294967496})"), -4},
        {Raw(R"({"code":200,"data":"AAAA"})"), -5},
        {Sealed("throw"), -5},
        {Raw(R"({"code":200,"data":{"a":1}})"), -6},
        {Raw(R"({"code":500,"message":"x"})"), 500},
        {Raw(R"({"code":"200","data":"ZnYwWZaz7lhpqNxGdASHdA=="})"), kDelivered},
        {Sealed(""), kDelivered},
    };
    for (const auto& [response, expected] : cases) {
        std::vector<int> heard;
        const auto success = [&heard](const std::string& text) {
            // A success handler that throws must end up as code -5 and not escape into the frame
            // loop.
            if (text == "throw") throw std::runtime_error("unusable");
            heard.push_back(kDelivered);
        };
        canned = {response};
        ClientHttp::HttpGet(
            "/x", "", success, [&heard](int code) { heard.push_back(code); }, false);
        RunFrames();
        // Exactly one entry is allowed, so a reply that reached both handlers, or neither, would
        // fail here.
        EXPECT_THAT(heard, ElementsAre(expected)) << response.body;
    }
    EXPECT_TRUE(Logged("AESTool.DecryptString Error:"));
}

TEST_F(Backend, RequestsEndWithTheirHostAndAnEmptyUserStillSpeaksVersionTwo) {
    std::string heard;
    const auto listen = [&heard](const std::string& text) { heard += text; };
    canned = {Sealed("lost", 200, "backend.aes_key_v2"), Sealed("kept", 200, "backend.aes_key_v2")};
    ClientHttp::HttpGet("/x", "", listen);
    // The first request has already taken the "lost" reply, but its callback goes with the
    // destroyed object. The next call has to work without that object being there.
    DestroyNow(Scene::Root().Find("ClientHttp"));
    ClientHttp::HttpGet("/x", "", listen);
    RunFrames();
    EXPECT_EQ(heard, "kept");
    // With an empty user the User-Id header is left out, so Platform comes first.
    EXPECT_EQ(requests.back().headers.front().first, "Platform");
    EXPECT_FALSE(requests.back().body);
}

TEST_F(Backend, TheServerRefusesWhatIsNotRight) {
    // The flag changes only the key that encrypts the body; the request itself stays version one,
    // so true makes a mismatch.
    const auto post = [this](bool wrongKey) {
        return AsSent(ClientHttp::CreateRequestModel("/game-api/info/nobody", "POST",
                                                     ClientHttp::GetEncryptBody(kBody, wrongKey), "", false));
    };
    HttpRequest replayed = post(false);
    // Index 3 is the timestamp, as there is no User-Id in front. It moves by one millisecond while
    // the Request-Id stays, and the server answers 401.
    replayed.headers.at(3).second = "1772445600001";
    EXPECT_EQ(Http::SendBlocking(replayed).status, 401);
    EXPECT_EQ(Http::SendBlocking(post(true)).status, 400);
    EXPECT_TRUE(Http::SendBlocking(post(false)).body.starts_with(R"({"code":20000,)"));

    PutOnServer("bundles/1.0.0/game_1", "bytes");
    // No public name ends in .invalid, so the bytes can only have come from the local server's
    // folder.
    EXPECT_EQ(Http::SendBlocking({"https://content.nuvora.invalid/bundles/1.0.0/game_1"}).body, "bytes");
    // %2E is a dot and %2F a slash, so the first two paths would climb to server.db once decoded.
    // They must get 404 instead.
    for (const char* path : {"/bundles/%2E%2E/server.db", "/bundles/1.0.0/..%2F..%2Fserver.db", "/storage/guess"}) {
        EXPECT_EQ(Http::SendBlocking({Server().Origin() + path}).status, 404) << path;
    }
}

TEST_F(Backend, TheProfileIsMarkedAsUploadedOnlyOnceTheServerHasIt) {
    // The slash and the space in this id have to be escaped, or they would change the path of the
    // request.
    UserInfoCache::Instance().ReloadUser(UserInfo{.user_id = "../a b"});
    int failure = 0;
    // Adding one tells a reported code of 0 apart from a handler that was never called.
    ActivityHttpUtil::UploadUserInfo({}, [&failure](int code) { failure = code + 1; });
    RunFrames();
    EXPECT_TRUE(requests.back().url.ends_with("/game-api/info/..%2Fa%20b"));
    EXPECT_NE(failure, 0);
    EXPECT_FALSE(SaveDataHelper::KeyExists("UserHasUploadedInfo"));

    LogIn();
    UserInfoCache::Instance().regionInfo = {"DE", "Germany"};
    ActivityHttpUtil::UploadUserInfo();
    RunFrames();
    EXPECT_TRUE(SaveDataHelper::Load("UserHasUploadedInfo", false));
    EXPECT_EQ(ListEvents("none").user_info.country, "Germany");
}

TEST_F(Backend, EventPeriodsRollOnWithTheClock) {
    // One period is 20 + 2 + 2 = 24 hours. Counted from 1 March, the second begins at midnight on
    // 2 March, so at 10:00 it is being played; play ends at 20:00 and the summary at 22:00.
    PutOnServer("events/race.json", R"({"event_id": "a race", "first_start": "2026-03-01", "play_hours": 20,
                                        "summary_hours": 2, "pause_hours": 2, "reward_config": {"coins": 5}})");
    LogIn();
    const ActivityInfoResultModel event = ListEvents("a race").events.at(0);
    EXPECT_EQ(event.period, 2);
    EXPECT_EQ(event.status, ActivityStatus::ongoing);
    EXPECT_EQ(DateTime::FromMs(event.summary_end_timestamp).Format(), "2026-03-02 22:00:00");
    EXPECT_EQ(event.event_info.reward_config, R"({"coins":5})");

    WallClock::SetUtc({2026, 3, 2, 20});
    EXPECT_EQ(ListEvents("a race").events.at(0).status, ActivityStatus::summary);
    // Each phase ends at the instant the next begins: at 22:00 sharp the pause has started and the
    // event is no longer listed.
    WallClock::SetUtc({2026, 3, 2, 22});
    EXPECT_TRUE(ListEvents("a race").events.empty());
    WallClock::SetUtc({2026, 3, 3});
    EXPECT_EQ(ListEvents("a race").events.at(0).period, 3);

    // Status names are read without regard to case, and an unknown name becomes upcoming.
    EXPECT_EQ(ParseJson<ActivityStatus>(R"("SUMMARY")"), ActivityStatus::summary);
    EXPECT_EQ(ParseJson<ActivityStatus>(R"("closed")"), ActivityStatus::upcoming);
}

TEST_F(Backend, TheClockSyncsOnceAndThenIgnoresTheDevice) {
    ServiceTimeController& clock = ServiceTimeController::Instance();
    // Until a sync succeeds, the controller gives the device's own time.
    EXPECT_EQ(clock.GetCurUtcSecond(), WallClock::NowSeconds());
    const int64_t serverTime = WallClock::NowSeconds() + 3600;
    Settings::Set("standins.server.clock_offset", "3600");
    std::vector<int64_t> heard;
    clock.OnFetchedNewTime.Add(nullptr, [&heard](int64_t seconds) { heard.push_back(seconds); });
    clock.SyncTime([&heard] { heard.push_back(0); });
    // Neither this call, made while the first is under way, nor the one after the reply sends
    // another request.
    clock.SyncTime();
    RunFrames();
    clock.SyncTime();
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_THAT(heard, ElementsAre(0, serverTime));

    Time::SetScale(0);
    // The device jumps a day ahead and game time stands still, yet the synced clock gains only the
    // 10 whole seconds that really passed.
    WallClock::Advance(86400);
    RunSeconds(10.5);
    EXPECT_EQ(clock.GetCurUtcMilliseconds(), (serverTime + 10) * 1000);
    WallClock::SetUtcOffset(-5 * 3600);
    // Server time is 11:00:10 UTC, an hour ahead of the device's 10:00, which is 06:00:10 at five
    // hours behind. That leaves 18 hours less 10 seconds.
    EXPECT_EQ(clock.GetTodayRemainSeconds(), 18 * 3600 - 10);
}

TEST_F(Backend, AFailedSyncIsRetriedOnScheduleAndThenGivenUp) {
    Time::UseSteppedClock(0.25);
    // The first three tries fail on content: a missing field, a time out of range and a text that
    // is not JSON. After those, the server is down.
    canned = {Sealed("{}"), Sealed(R"({"server_timestamp":-5000})"), Sealed("junk")};
    Server().SetDown(true);
    ServiceTimeController::Instance().SyncTime();
    std::vector<int> waits;
    // The waits add up to 1745 seconds. Running on to 2500 leaves room for two more of 300, so a
    // retry after the last expected one would show.
    for (double last = Time::Now(); Time::Now() < 2500;) {
        const size_t sent = requests.size();
        RunFrames();
        if (requests.size() > sent) waits.push_back(static_cast<int>(Time::Now() - std::exchange(last, Time::Now())));
    }
    EXPECT_THAT(waits, ElementsAre(5, 10, 20, 30, 60, 60, 60, 300, 300, 300, 300, 300));
    EXPECT_FALSE(ServiceTimeController::Instance().IsFinishedSync());
    EXPECT_TRUE(Logged("the time reply: server_timestamp is -5000, outside 1000 to"));

    Server().SetDown(false);
    // Giving up is not final: a new call starts again and succeeds.
    ServiceTimeController::Instance().SyncTime();
    RunFrames();
    EXPECT_TRUE(ServiceTimeController::Instance().IsFinishedSync());
}

using CountDown = EngineTest;

TEST_F(CountDown, TicksInRealTimeAndCanStartAgain) {
    constexpr int kEnd = -1;
    std::vector<int> heard;
    auto timer = std::make_unique<CountDownTimer>(
        3, [&] { heard.push_back(kEnd); }, [&](int left) { heard.push_back(left); });
    // A negative length counts as 0, and both callbacks are heard before the call returns.
    timer->CountDown(-5);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(0, kEnd));
    EXPECT_FALSE(timer->IsTimeOver());

    Time::SetScale(0);
    for (int round = 0; round < 2; ++round) {
        timer->CountDown(3);
        RunSeconds(2.9);
        // After 2.9 of 3 seconds, neither 0 nor the end, which is recorded as -1, may have been
        // heard.
        EXPECT_THAT(heard, testing::AllOf(testing::Contains(2), testing::Each(testing::Gt(0))));
        heard.clear();
        RunSeconds(0.2);
        EXPECT_EQ(std::exchange(heard, {}).back(), kEnd);
        EXPECT_TRUE(timer->IsTimeOver());
    }

    timer->CountDown(1);
    // Destroying the timer in the middle of a count must silence it, since its callbacks refer to
    // objects of their owner.
    timer.reset();
    RunSeconds(2);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace nuvora
