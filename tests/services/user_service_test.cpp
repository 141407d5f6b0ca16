/*
 * Drives the user service facade through sign-up, login, mail, archives and account linking, and
 * checks both its answers and the requests it sends. Call passes an operation a callback, runs
 * five frames and returns the single answer; Login, Save, Fetch and Link are built on it. Replies
 * come from the test server, or from canned when a test needs a particular body. The facade and
 * Preferences keep their state between steps, so the order of calls inside a test matters:
 * ClaimReward, for one, answers UserNotLogin until a Login has run.
 */
#include <fmt/format.h>

#include "foundation/core/save_data_helper.h"
#include "platform/main_thread.h"
#include "platform/preferences.h"
#include "services/services_fixture.h"
#include "services/userservice/qz_user_service_sdk.h"
#include "services/userservice/qz_user_service_sdk_editor.h"
#include "shell/mail/mail_controller.h"
#include "standins/server/server_state.h"

namespace nuvora::QZUserService {
namespace {

using Code = QZUserServiceCode;
using Keys = QZUserServiceSDKEditor;
using testing::HasSubstr;

struct Outcome {
    Code code;
    std::string text;
};

class UserService : public ServicesTest {
protected:
    // The member initializer of sdk runs before this body, so the reference is already bound here
    // although it is declared last.
    UserService() { sdk.SetBaseUrlString("nuvora.invalid"); }

    /// Runs an operation of the facade to its end, which must be one answer on another thread.
    template <class Method, class... Args>
    Outcome Call(Method method, const Args&... args) {
        // The callback fills this from another thread while the frames run. If no answer came,
        // at(0) throws, which ends the test instead of reading past the end.
        std::vector<Outcome> heard;
        (sdk.*method)(args..., [&heard](Code code, const std::string& text) {
            EXPECT_FALSE(MainThread::IsCurrent());
            heard.push_back({code, text});
        });
        RunFrames(5);
        EXPECT_EQ(heard.size(), 1u);
        return heard.at(0);
    }

    Code Login() { return Call(&QZUserServiceSDK::Login).code; }
    Outcome Save(const char* summary, const char* content) {
        return Call(&QZUserServiceSDK::SaveArchive, summary, content);
    }
    Outcome Fetch() { return Call(&QZUserServiceSDK::FetchArchive); }
    Outcome Link() { return Call(&QZUserServiceSDK::LinkThirdPartyAccount, QZUserServiceThirdPartyType::Google, "g1"); }
    // Clearing the preferences forgets the saved user id, so the Login signs up a new user. A
    // failed ASSERT leaves this helper but not the test that called it.
    void MoveToAnotherDevice() {
        Preferences::DeleteAll();
        ASSERT_EQ(Login(), Code::Success);
    }

    QZUserServiceSDK& sdk = QZUserServiceSDK::Instance();
};

TEST_F(UserService, SignsUpLogsInAndSignsUpAgainWhenForgotten) {
    // Values given before login are refused with UserNotLogin yet kept for the sign-up. The first
    // value of a key wins: a stays 1 and c stays null, the second call adds just b=3, and its
    // app_name does not displace the built-in one.
    EXPECT_EQ(Call(&QZUserServiceSDK::UpdateUserInfo, R"({"a":1,"c":null})").code, Code::UserNotLogin);
    EXPECT_EQ(Call(&QZUserServiceSDK::UpdateUserInfo, R"({"a":2,"b":3,"c":4,"app_name":"x"})").code,
              Code::UserNotLogin);
    // An array has no keys to merge, so it is rejected as a parameter error.
    EXPECT_EQ(Call(&QZUserServiceSDK::UpdateUserInfo, "[1]").code, Code::ParamsInvalid);
    EXPECT_TRUE(requests.empty());

    EXPECT_EQ(Login(), Code::Success);
    EXPECT_EQ(requests.back().url, "https://user.nuvora.invalid/user-api/v2/user/sign-in");
    // The comparison is of text, so the order counts too: the built-in fields, then the kept
    // values in the order in which they first came.
    EXPECT_EQ(
        PayloadOf(requests.back()),
        R"({"user_service_sdk_version":"4.2","bundle_id":"games.nuvora.screws","app_version":"1.0.0",)"
        R"("app_name":"Nuvora","customer_user_id":null,"appsflyer_device_id":null,"device_token":null,"a":1,"c":null,)"
        R"("b":3})");
    // Once the sign-up has carried the kept values, their preference is removed.
    EXPECT_FALSE(Preferences::HasKey(Keys::kUserBeforeLoginPrefKey));

    const std::string firstId = sdk.GetUserId();
    // With an id saved, the same call becomes a login, with that id at the end of the path.
    EXPECT_EQ(Login(), Code::Success);
    EXPECT_TRUE(requests.back().url.ends_with("/login/" + firstId));

    // An unreachable server must not cost the player the account: the login fails but the id
    // stays.
    Server().SetDown(true);
    EXPECT_EQ(Login(), Code::SDKInternalError);
    EXPECT_EQ(sdk.GetUserId(), firstId);

    Server().SetDown(false);
    // The server no longer knows the id, so Login signs up afresh and reports it with
    // UserForceSignup instead of Success.
    Server().Administer(&ServerState::WipeUsers);
    EXPECT_EQ(Login(), Code::UserForceSignup);
    EXPECT_NE(sdk.GetUserId(), firstId);
    EXPECT_FALSE(Preferences::HasKey(Keys::kOriginalUserIdPrefKey));
}

TEST_F(UserService, EveryUndecodableReplyEndsTheLoginWithOneError) {
    IgnoreErrors();
    // The cases go inwards: a body that is no JSON object, a code that is no number, data that is
    // missing or cannot be opened, then opened content that is no object or has a user without an
    // id.
    for (const HttpResponse& reply :
         {Raw(""), Raw("[]"), Raw(R"({"code":"x"})"), Raw(R"({"code":200})"), Raw(R"({"code":200,"data":"AAAA"})"),
          Sealed("junk"), Sealed("[]"), Sealed(R"({"user":{},"remote_config":{"a":1}})"), Sealed("{}", 500)}) {
        canned = {reply};
        EXPECT_EQ(Login(), Code::SDKInternalError) << reply.body;
    }
    // One refused reply carried remote_config a=1 beside its empty user. The "{}" shows that
    // nothing is taken from a reply that fails.
    EXPECT_EQ(sdk.GetUserId(), "");
    EXPECT_EQ(sdk.GetOnlineParams(), "{}");
}

// A reply says something without all its members: one that is left out is a null, and a code without data is still
// that code.
TEST_F(UserService, WhatAReplyLeavesOutIsNothing) {
    // Without a user member the login still succeeds and the id stays empty, whereas a user that
    // is present but has no id is an error in the test above.
    canned = {Sealed(R"({"remote_config":{"a":1}})")};
    EXPECT_EQ(Login(), Code::Success);
    EXPECT_EQ(sdk.GetUserId(), "");
    canned = {Sealed(R"({"user":{"user_id":"u1"}})")};
    EXPECT_EQ(Login(), Code::Success);
    EXPECT_EQ(sdk.GetUserId(), "u1");
    // The second reply had no remote_config, so the one from the first reply stays in force.
    EXPECT_EQ(sdk.GetOnlineParams(), R"({"a":1})");

    // For Fetch, having no archive is an ordinary result: code 40404 becomes Success with an empty
    // summary and content.
    canned = {Raw(R"({"code":40404,"message":"no archive"})")};
    const Outcome fetched = Fetch();
    EXPECT_EQ(fetched.code, Code::Success);
    EXPECT_EQ(fetched.text, R"({"summary":"","content":""})");
    canned = {Raw(R"({"code":20000,"data":null})")};
    EXPECT_EQ(Link().code, Code::UserNotFound);
}

TEST_F(UserService, AnIdFromTheServerCannotChangeThePath) {
    // The slashes and the question mark arrive as %2F and %3F, so the id remains one path segment
    // and cannot start a query.
    canned = {Sealed(R"({"user":{"user_id":"a/../b?c"},"remote_config":null})")};
    Login();
    Call(&QZUserServiceSDK::FetchMails, 7);
    EXPECT_TRUE(requests.back().url.ends_with("/user/a%2F..%2Fb%3Fc/inbox?latest_received_time=7"));
}

TEST_F(UserService, ASavedMailCursorBeyondEveryTimeIsReportedAndTheFetchStartsOver) {
    Login();
    // The first two cursors are sent as saved. One past the larger of them, the end of int64_t and
    // -2 are dropped, so the URL ends at /inbox. The leading slash of asked also tells the last
    // check whether a log line is due.
    for (const auto& [saved, asked] : {std::pair<int64_t, const char*>{20, "?latest_received_time=20"},
                                       {253402300799000, "?latest_received_time=253402300799000"},
                                       {253402300799001, "/inbox"},
                                       {INT64_MAX, "/inbox"},
                                       {-2, "/inbox"}}) {
        SaveDataHelper::Save("LastMailReceivedTime", saved);
        MailController::Instance().FetchMail();
        RunFrames(5);
        ASSERT_FALSE(requests.empty());
        EXPECT_TRUE(requests.back().url.ends_with(asked)) << saved << " " << requests.back().url;
        EXPECT_EQ(Logged(fmt::format("LastMailReceivedTime is {}, outside", saved)), asked[0] == '/') << saved;
    }
}

TEST_F(UserService, MailComesOldestFirstAfterTheCursorAndIsClaimed) {
    // Listed newest first to show that the reply is sorted. Of the five, "future" is not due yet,
    // "expired" has lapsed and "private" belongs to another user, which leaves two.
    PutOnServer("mails.json", R"([
        {"mail_id": "second", "sent": "2026-03-02", "rewards": [{"rewardItem": 1, "count": 200}]},
        {"mail_id": "first", "sent": "2026-03-01"},
        {"mail_id": "future", "sent": "2026-03-03"},
        {"mail_id": "expired", "sent": "2026-02-01", "expires": "2026-03-01"},
        {"mail_id": "private", "sent": "2026-03-01", "user_id": "somebody else"}])");
    // Reads each mail as a map of strings, so received_time comes back as text and needs stoll
    // before it can serve as a cursor.
    const auto inbox = [this](int64_t cursor) {
        const json::Tree reply = json::Parse(Call(&QZUserServiceSDK::FetchMails, cursor).text);
        std::vector<std::map<std::string, std::string>> mails;
        FromJson(*json::Member(*reply, "mail_list"), mails);
        return mails;
    };
    // The reward is itself JSON text inside a JSON string, so ToJsonText has to quote and escape
    // it.
    const auto claim = [this](const std::string& reward) {
        return Call(&QZUserServiceSDK::ClaimReward,
                    *json::Parse(R"({"mail_list":[{"mail_id":"second","reward":)" + ToJsonText(reward) + "}]}"));
    };
    EXPECT_EQ(claim("").code, Code::UserNotLogin);
    Login();

    auto mails = inbox(-1);
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0]["mail_id"], "first");
    EXPECT_EQ(mails[1]["reward"], R"({"rewards":[{"rewardItem":1,"count":200}]})");

    // A reward that differs from the one in the mail is refused, and the mail can still be claimed
    // afterwards.
    EXPECT_EQ(claim("{}").code, Code::SDKInternalError);
    EXPECT_EQ(claim(mails[1]["reward"]).text, R"({"result":[{"mail_id":"second"}]})");
    // The cursor is exclusive: asking from the time of the first mail leaves that one out and
    // returns the second, now read.
    auto later = inbox(std::stoll(mails[0]["received_time"]));
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]["mail_status"], "read");
}

TEST_F(UserService, AnArchiveSavedOnOneDeviceIsFetchedOnAnother) {
    Login();
    const std::string owner = sdk.GetUserId();
    EXPECT_EQ(Fetch().text, R"({"summary":"","content":""})");
    EXPECT_EQ(Save("1", "first").code, Code::Success);
    EXPECT_FALSE(Logged("/storage/"));
    // This save is accepted but remains marked as unsynced until SyncArchive sends it.
    EXPECT_EQ(Save("2", "second").text, "OK.");
    EXPECT_EQ(Preferences::GetInt(Keys::kSyncedPrefKey), 0);
    EXPECT_EQ(Call(&QZUserServiceSDK::SyncArchive).code, Code::Success);
    EXPECT_EQ(Preferences::GetInt(Keys::kSyncedPrefKey), 1);

    MoveToAnotherDevice();
    // The new device has a user of its own, so it must take over the owner's id before it can see
    // the archive.
    EXPECT_EQ(Call(&QZUserServiceSDK::SetUserId, owner).code, Code::Success);
    EXPECT_THAT(Fetch().text, testing::StartsWith(R"({"summary":"2","content":"second","archive_time":17)"));

    // Summary "1" is behind the "2" on the server. The answer hands back the newer archive, and
    // the stale content is not kept locally.
    const Outcome behind = Save("1", "stale");
    EXPECT_EQ(behind.code, Code::ArchiveBehind);
    EXPECT_THAT(behind.text, HasSubstr(R"("content":"second")"));
    EXPECT_FALSE(Preferences::HasKey(Keys::kContentPrefKey));
}

TEST_F(UserService, LinkingATakenAccountSwitchesToItsOwner) {
    const auto fetchLinked = [this] {
        return Call(&QZUserServiceSDK::FetchThirdPartyArchive, QZUserServiceThirdPartyType::Google, "g1");
    };
    Login();
    const std::string owner = sdk.GetUserId();
    EXPECT_EQ(fetchLinked().code, Code::ThirdPartyAccountNotLinked);
    EXPECT_EQ(Link().code, Code::Success);
    EXPECT_THAT(PayloadOf(requests.back()), HasSubstr(R"("type":"google")"));
    Save("1", "progress");

    MoveToAnotherDevice();
    EXPECT_THAT(fetchLinked().text, HasSubstr("progress"));
    // The account already belongs to the first user, so linking returns that user's archive and
    // switches the id to the owner.
    const Outcome linked = Link();
    EXPECT_EQ(linked.code, Code::ThirdPartyAccountHasBeenLinked);
    EXPECT_THAT(linked.text, HasSubstr(R"("content":"progress")"));
    EXPECT_EQ(sdk.GetUserId(), owner);

    canned = {Sealed("{}", 777)};
    EXPECT_EQ(Link().code, Code::SDKInternalError);
}

TEST_F(UserService, ASaveThatOvertakesASyncStaysUnsynced) {
    Login();
    Save("1", "first");
    Save("2", "second");
    // Called directly, since Call would run the sync to its end. The third save has to arrive
    // while the sync is still under way.
    sdk.SyncArchive({});
    RunFrames();
    Save("3", "third");
    // If the late answer of the sync set the flag, "third" would count as sent although the server
    // had received "second".
    EXPECT_EQ(Preferences::GetInt(Keys::kSyncedPrefKey), 0);
    EXPECT_EQ(Preferences::GetString(Keys::kContentPrefKey), "third");
}

TEST_F(UserService, OnlyWebAddressesServeAsStorage) {
    Login();
    IgnoreErrors();
    for (const char* data : {"{}", R"({"archive_url":"file:///etc/passwd","upload_url":"file:///tmp/x"})"}) {
        requests.clear();
        // One reply for the fetch and one for the save. Exactly two requests show that neither
        // went on to a storage address, whether it was missing or had a file scheme.
        canned = {Sealed(data), Sealed(data)};
        EXPECT_EQ(Fetch().code, Code::SDKInternalError);
        EXPECT_EQ(Save("1", "content").code, Code::SDKInternalError);
        EXPECT_EQ(requests.size(), 2u);
    }
}

}  // namespace
}  // namespace nuvora::QZUserService
