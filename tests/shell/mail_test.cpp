/*
 * Feeds replies straight into the mail controller's handlers and checks what it saves, then checks
 * how rewards are read and laid out. OnFetched fills the mail list and moves the cursor, while
 * OnClaimed removes confirmed mails from the claimed list. Both work on saved data, which the
 * fixture reads back by key.
 */
#include "foundation/core/save_data_helper.h"
#include "shell/mail/mail_controller.h"
#include "shell/mail/mail_rewards_view.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using enum QZUserService::QZUserServiceCode;

class MailTest : public EngineTest {
protected:
    static MailController& Mailbox() { return MailController::Instance(); }
    static int64_t Cursor() { return SaveDataHelper::Load<int64_t>("LastMailReceivedTime", -1); }

    // Joins the ids without a separator, which stays readable because the ids here are single
    // characters.
    static std::string SavedIds(std::string_view key) {
        std::string ids;
        for (const MailModel& mail : SaveDataHelper::Load<std::vector<MailModel>>(key)) ids += mail.mail_id;
        return ids;
    }
};

TEST_F(MailTest, QueuesUnreadMailsAndMovesTheCursorToTheLastOfThem) {
    // The status is matched whatever its case. Mail "c" is already read, so its later time of 30
    // does not move the cursor.
    Mailbox().OnFetched(Success, R"({"mail_list": [
        {"mail_id": "a", "mail_status": "Unread", "received_time": 10},
        {"mail_id": "b", "mail_status": "unread", "received_time": 20},
        {"mail_id": "c", "mail_status": "read", "received_time": 30}]})");
    EXPECT_EQ(SavedIds("MailList"), "ab");
    EXPECT_EQ(Cursor(), 20);
}

TEST_F(MailTest, BadRepliesAreLoggedAndChangeNothing) {
    Mailbox().OnFetched(Success, "<html>");
    // Valid JSON, but one mail has no id and the other a time that is no number.
    Mailbox().OnFetched(Success, R"({"mail_list": [{"mail_status": "unread"}, {"received_time": "soon"}]})");
    Mailbox().OnFetched(UserNotLogin, "who?");
    Mailbox().OnFetched(SDKInternalError, "offline");
    EXPECT_TRUE(Logged("mail get failure:Success"));
    EXPECT_TRUE(Logged("mail get failure:UserNotLogin : who?!!!"));
    // SDKInternalError is passed over without logging its text, unlike UserNotLogin.
    EXPECT_FALSE(Logged("offline"));
    EXPECT_EQ(Mailbox().CurMailCount(), 0);
    EXPECT_EQ(Cursor(), -1);
}

TEST_F(MailTest, OnlyConfirmedClaimsAreForgotten) {
    SaveDataHelper::Save("ClaimedMailList",
                         ParseJson<std::vector<MailModel>>(R"([{"mail_id": "7"}, {"mail_id": "8"}])"));
    // An error code, a body that is not JSON and a reply without a result confirm nothing, so both
    // claims stay for another try.
    Mailbox().OnClaimed(RewardOtherError, "");
    Mailbox().OnClaimed(Success, "]");
    Mailbox().OnClaimed(Success, "{}");
    EXPECT_TRUE(Logged("mail upload failure:"));
    EXPECT_EQ(SavedIds("ClaimedMailList"), "78");

    // The id comes as a number here and still matches the saved text "8".
    Mailbox().OnClaimed(Success, R"({"result": [{"mail_id": 8}]})");
    EXPECT_EQ(SavedIds("ClaimedMailList"), "7");
}

TEST_F(MailTest, AnUnreadableRewardCountsAsNone) {
    MailModel mail;
    mail.reward = R"({"rewards": [{"rewardItem": 1, "count": 200}]})";
    EXPECT_EQ(mail.Rewards(), (std::vector<CommonReward>{{EnumRewardItem::Coins, 200}}));
    mail.reward = "200 coins";
    EXPECT_TRUE(mail.Rewards().empty());
    EXPECT_TRUE(Logged("cannot be read"));
}

TEST_F(MailTest, RewardsStandInRows) {
    // The index of a layout is its count less one. A row holds up to three; with more, the first
    // three stand at y -82 and the rest at 150, centred on the same x: (-294 + 246) / 2 and (-159
    // + 111) / 2 are both -24.
    const std::vector<std::vector<Vec2>> layouts = {
        {{0, 0}},
        {{-165, 0}, {165, 0}},
        {{-294, 22}, {-24, 22}, {246, 22}},
        {{-294, -82}, {-24, -82}, {246, -82}, {-24, 150}},
        {{-294, -82}, {-24, -82}, {246, -82}, {-159, 150}, {111, 150}},
    };
    for (const std::vector<Vec2>& places : layouts) {
        const int count = static_cast<int>(places.size());
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(MailRewardsView::GetRewardItemPos(i, count), places[i]) << i << " of " << count;
        }
    }
}

}  // namespace
}  // namespace nuvora
