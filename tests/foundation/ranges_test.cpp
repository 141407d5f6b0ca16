/*
 * Feeds JSON records and saved values with numbers beyond their ranges to the parser and the save,
 * and checks both what is read and what is reported. Two tables of rows drive one shared check: a
 * record type is read from text and written back, so the outcome can be compared as text without
 * touching the type's members. The reports land in one list that the JSON tests share, which has
 * to be emptied before a case that counts them. Numbers kept in the save by themselves go through
 * the engine fixture instead, and their reports are looked for in its log.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

#include "ads/game/ad_show_controller.h"
#include "ads/game/ad_unit_entry.h"
#include "base/json.h"
#include "board/data/game_base_data_controller.h"
#include "board/data/level_config.h"
#include "board/data/player_model.h"
#include "board/data/screw_game_config.h"
#include "board/data/user_base_data_controller.h"
#include "board/model/level_model.h"
#include "economy/daily/daily_spin_data.h"
#include "economy/daily/quest_model.h"
#include "foundation/config/remote_config.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/resources/asset_bundle_build_info.h"
#include "liveops/framework/activity_base.h"
#include "liveops/framework/saved_activity_record.h"
#include "liveops/framework/single_activity_base.h"
#include "liveops/framework/sports_activity_base.h"
#include "liveops/framework/user_activity_data.h"
#include "liveops/leaderboard/league_tiers.h"
#include "liveops/leaderboard/robot_activity_base.h"
#include "liveops/leaderboard/robot_models.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/winstreak/win_streak_activity_data.h"
#include "services/analytics/behavior_tracker_data.h"
#include "shell/mail/mail_model.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

// Filled by the lambdas given to ReportRangesTo and kept from one test to the next, so each case
// clears it before counting.
std::vector<std::string> reports;

// Goes from text to T and back to text. The signature is the same for any T, so an instantiation
// fits the plain function pointer in Row and one table can hold unrelated record types.
template <class T>
std::string Reread(std::string_view text) {
    return ToJsonText(ParseJson<T>(text));
}

/// One record kind read from outside: a field beyond its range beside one within, what each reads as, and the end
/// of the range that the report names.
struct Row {
    // Only a label: it becomes the origin that the report must begin with, and it marks a failed
    // row. The type that is parsed comes from reread.
    const char* kind;
    std::string (*reread)(std::string_view);
    const char* field;
    // JSON source pasted into the record as it stands, so a string value brings its own quotes.
    // The report must repeat it letter for letter, hence the spelling 1e+30 for gravityScale.
    const char* beyond;
    // What the field reads as afterwards, spelled as the writer prints it: 0.0 for a price, 0 for
    // a count. It need not be the nearer end of a range: less_probability goes from 250 to 100,
    // but localTimeZone goes from 99 to 0.
    const char* kept;
    // A second field of the same record, or the same name as field, which selects the path for a
    // record tested with one field alone.
    const char* within;
    // Must be in the writer's own form, such as [1,2] without a space, because it is both the
    // input and the expected output.
    const char* untouched;
};

// A new row needs a value whose replacement can be told from the input, and a neighbour that
// causes no report, since exactly one is expected. Zero can itself be beyond: TaskIndex 0 reads as
// 1. A kind may have several rows, as PlayerModel does for a number too high (2147483647 to
// 1000000) and one too low (-2147483648 to -1000000).
const Row kRows[] = {
    // The remote configuration and its sections.
    {"MiscConfig", Reread<MiscConfig>, "show_interstitial_level", "-5", "0", "back_home_level", "12"},
    {"MiscConfig", Reread<MiscConfig>, "push_offline_days", "2147483647", "3", "show_rate_interval", "9999"},
    {"ActivityOpenConfig", Reread<ActivityOpenConfig>, "level_limit", "-1", "0", "preview_limit", "4"},
    {"InGameConfig", Reread<InGameConfig>, "cd", "2147483647", "31536000", "show_time", "20"},
    {"SettlementConfig", Reread<SettlementConfig>, "show_time", "-2", "0", "unlock_level", "10"},
    {"PropReminderCondition", Reread<PropReminderCondition>, "auto_close_time", "2147483647", "31536000", "show_time",
     "15"},
    {"PraiseFireworksConfig", Reread<PraiseFireworksConfig>, "boxes_per_trigger", "-3", "0", "tier2_max_trigger", "3"},
    {"PraiseComboConfig", Reread<PraiseComboConfig>, "progress_split", "7.5", "1.0", "level_limit", "2"},
    {"PraiseStagingClearConfig", Reread<PraiseStagingClearConfig>, "level_limit", "-2147483648", "0", "enabled",
     "true"},
    {"SingleActivityConfig", Reread<SingleActivityConfig>, "level_limit", "-3", "0", "preview_limit", "12"},
    {"IAPInfo", Reread<IAPInfo>, "price", "-0.99", "0.0", "sku", "\"coins_200\""},
    {"ShopCoinsProductModel", Reread<ShopCoinsProductModel>, "coins_count", "-200", "0", "icon_id", "1"},
    {"ShopBundleProductModel", Reread<ShopBundleProductModel>, "coinsCount", "-500", "0", "toolsCount", "2"},
    {"PopUpBundleProductModel", Reread<PopUpBundleProductModel>, "salePercent", "250", "0", "boxCount", "3"},
    {"HomeBasePackageModel", Reread<HomeBasePackageModel>, "infiniteLifeSeconds", "-1", "0", "coinsCount", "600"},
    {"ShopNoAdProductPremiumModel", Reread<ShopNoAdProductPremiumModel>, "toolsCount", "-3", "0", "coinsCount", "1000"},
    {"ShopConfig", Reread<ShopConfig>, "video_coins_count", "-25", "0", "popup_rechallenge_count", "5"},
    {"ShopConfig", Reread<ShopConfig>, "popup_continuous_level", "-1", "50", "popup_rechallenge_count", "7"},
    // The start-up configuration.
    {"AdUnitEntry", Reread<AdUnitEntry>, "floor", "-2.5", "0.0", "adUnitId", "\"u1\""},
    // Replies of the servers.
    {"TopListModel", Reread<TopListModel>, "score", "-1", "0", "rank", "3"},
    {"ActivityPlayerInfoModel", Reread<ActivityPlayerInfoModel>, "rank", "-7", "0", "score", "40"},
    {"UserInfoResultModel", Reread<UserInfoResultModel>, "tokenLeaderboard_Frame_count", "-1", "0", "frame_url",
     "\"2\""},
    {"UserInfoRequestModel", Reread<UserInfoRequestModel>, "user_level", "-1", "0", "tokenLeaderboard_Frame_count",
     "2"},
    {"SportStageModel", Reread<SportStageModel>, "reward_player_cnt", "-1", "0", "reward_score", "5"},
    {"UploadScoreModel", Reread<UploadScoreModel>, "period", "-1", "0", "score", "9"},
    {"MailModel", Reread<MailModel>, "expire_time", "9223372036854775807", "0", "received_time", "1767225600000"},
    {"CommonReward", Reread<CommonReward>, "count", "-50", "0", "rewardItem", "1"},
    // The configuration of the live events.
    {"CommonRewardConfig", Reread<CommonRewardConfig>, "count", "-50", "0", "id", "11"},
    {"RobotChasingModel", Reread<RobotChasingModel>, "less_probability", "250", "100", "greater_probability", "1"},
    {"RobotUniformModel", Reread<RobotUniformModel>, "probability", "-5", "0", "probability", "40"},
    {"RobotRandomStartModel", Reread<RobotRandomStartModel>, "after_probability", "101", "100", "before_probability",
     "3"},
    {"ScoreIncreaseWeightModel", Reread<ScoreIncreaseWeightModel>, "weight", "-1", "0", "score", "4"},
    {"ScoreIncreasePlayerScoreModel", Reread<ScoreIncreasePlayerScoreModel>, "catchup_ratio_limit", "-1", "0",
     "less_upper", "150"},
    {"RobotModel", Reread<RobotModel>, "judging_duration_upper", "2147483647", "31536000", "weight", "6"},
    {"RobotsModel", Reread<RobotsModel>, "robot_count", "2147483647", "1000", "stage", "1"},
    {"PinataStageConfig", Reread<PinataStageConfig>, "click_extra_reward_count", "2147483647", "10000",
     "base_reward_count", "10"},
    {"TokenLeaderboardLeagueTierModel", Reread<TokenLeaderboardLeagueTierModel>, "level_token_group", "2147483647",
     "1000", "trophy_id", "2"},
    {"TokenLeaderboardLeagueTierModel", Reread<TokenLeaderboardLeagueTierModel>, "stage", "2147483647", "0",
     "level_token_group", "4"},
    // Tables of the game's content.
    {"ScrewGameConfig", Reread<ScrewGameConfig>, "JamOutline", "2147483647", "1000", "JamHoleRadius_SingleBox", "34"},
    {"ScrewGameConfig", Reread<ScrewGameConfig>, "MaxHolesCount", "2147483647", "100", "InitialHolesCount", "5"},
    {"GamePhysicsConfig", Reread<GamePhysicsConfig>, "gravityScale", "1e+30", "100.0", "mass", "1.0"},
    {"GameColorsConfig", Reread<GameColorsConfig>, "StageColorsCount", "2147483647", "100", "LayerColors", "[]"},
    {"NuvoraDiffCurveItem", Reread<NuvoraDiffCurveItem>, "Value", "-0.5", "0.0", "Diff", "1"},
    {"LevelConfig", Reread<GameData::LevelConfig>, "RealLevelCount", "-1", "0", "LevelConfigs", "[]"},
    // Level files.
    {"LevelModel", Reread<LevelModel>, "time_limit", "-60", "0", "force_display_layer", "3"},
    {"LevelModel", Reread<LevelModel>, "force_display_layer", "-2147483648", "0", "time_limit", "90"},
    // Bundles.
    {"AssetBundleBuildRecord", Reread<AssetBundleBuildRecord>, "FileLength", "-1", "0", "Hash", "\"ab\""},
    {"AssetBundleBuildInfo", Reread<AssetBundleBuildInfo>, "Version", "-1", "0", "Records", "[]"},
    // Saves.
    {"QuestModel", Reread<QuestModel>, "hasCount", "-1", "0", "needCount", "5"},
    {"DailySpinDataModel", Reread<DailySpinDataModel>, "SpinCount", "-4", "0", "FreeToSpin", "false"},
    {"BehaviorTrackerData", Reread<BehaviorTrackerData>, "eventIdLife", "-1", "0", "videoTimesLife", "8"},
    {"PlayerModel", Reread<PlayerModel>, "localTimeZone", "99", "0", "logLevelIndex", "17"},
    {"PlayerModel", Reread<PlayerModel>, "curLevelIndex", "2147483647", "1000000", "coin", "40"},
    {"PlayerModel", Reread<PlayerModel>, "lastShowLevel", "-2147483648", "-1000000", "hasRated", "true"},
    {"WinStreakActivityDataModel", Reread<WinStreakActivityDataModel>, "lastPlayAnimationLevel", "-1", "0", "firstPlay",
     "false"},
    {"RobotDataModel", Reread<RobotDataModel>, "score", "-1", "0", "initial_score", "40"},
    {"ActivityBaseModel", Reread<ActivityBaseModel>, "ActivityDeadline", "-900", "0", "LevelLimit", "14"},
    {"RobotsDataModel", Reread<RobotsDataModel>, "debug_duration", "-5", "0.0", "start_time", "1767225600"},
    {"GameBaseData", Reread<GameBaseData>, "launchTimes", "-1", "0", "firstLaunchTime", "1767225600"},
    {"UserBaseData", Reread<UserBaseData>, "tokenLeaderboardFrameCount", "-2", "0", "frameIndex", "3"},
    {"UserBaseData", Reread<UserBaseData>, "avatarIndex", "2147483647", "1", "frameIndex", "101"},
    {"EnergyModel", Reread<EnergyModel>, "curEnergy", "-1", "5", "infiniteDuration", "3600"},
    {"EnergyModel", Reread<EnergyModel>, "restoreStartTime", "-9223372036854775808", "-253402300799",
     "infiniteStartTime", "1767225600"},
    {"ToolModel", Reread<ToolModel>, "hammerNum", "-3", "0", "holeNum", "2"},
    {"UserSingleActivityDataModel", Reread<UserSingleActivityDataModel>, "Progress", "-1", "0", "FinishedStage",
     "[1,2]"},
    {"UserSportActivityDataModel", Reread<UserSportActivityDataModel>, "UploadScore", "-9", "0", "Score", "12"},
    {"UserPinataActivityDataModel", Reread<UserPinataActivityDataModel>, "TaskIndex", "0", "1", "WinStreakProgress",
     "4"},
    {"UserRobotActivityDataModel", Reread<UserRobotActivityDataModel>, "Rank", "-1", "0", "Score", "30"},
    {"ActivityInfoResultModel", Reread<ActivityInfoResultModel>, "period", "-1", "0", "end_timestamp", "1767225600000"},
};

/// Enum fields of each record kind read from outside, with a number that names none of their values.
const Row kUnnamedRows[] = {
    {"AssetBundleBuildRecord", Reread<AssetBundleBuildRecord>, "downloadTiming", "3", "0", "type", "2"},
    {"AssetBundleBuildRecord", Reread<AssetBundleBuildRecord>, "type", "-1", "0", "downloadTiming", "1"},
    {"ActivityBaseModel", Reread<ActivityBaseModel>, "ActivityLastStates", "2147483647", "0", "LevelLimit", "14"},
    {"ActivityInfoResultModel", Reread<ActivityInfoResultModel>, "status", "\"closed\"", "\"upcoming\"", "period", "3"},
    {"CommonReward", Reread<CommonReward>, "rewardItem", "5", "0", "count", "3"},
    {"QuestModel", Reread<QuestModel>, "type", "5", "1", "needCount", "5"},
    {"RobotModel", Reread<RobotModel>, "robot_type", "-2147483648", "0", "score_increase_type", "1"},
    {"UserTokenLeaderBoardDataModel", Reread<UserTokenLeaderBoardDataModel>, "tierChangeType", "3", "0", "stage", "2"},
    {"IAPInfo", Reread<IAPInfo>, "productType", "9", "0", "sku", "\"coins_200\""},
    {"ShopBundleProductModel", Reread<ShopBundleProductModel>, "bg", "2", "0", "iconId", "3"},
    {"ScrewAttributeModel", Reread<ScrewAttributeModel>, "screw_attribute", "8", "0", "attribute_params", "\"2\""},
    {"NuvoraDiffCurveItem", Reread<NuvoraDiffCurveItem>, "Diff", "3", "0", "Value", "0.5"},
};

/// Reads each row's field beyond what it may be beside another within, and expects one report that begins with `why`.
void ExpectEachReportedAndReplaced(std::span<const Row> rows, std::string_view why) {
    // Set up before the first parse so that no report is missed. The lambda needs no capture,
    // because the list is at namespace scope.
    const json::ReportRangesTo reporting([](const std::string& message) { reports.push_back(message); });
    for (const Row& row : rows) {
        reports.clear();
        // The same key twice in one object would leave it open which value counts, so
        // RobotUniformModel is read as {"probability":-5} alone, while the first MiscConfig row
        // gives {"show_interstitial_level":-5,"back_home_level":12}. The string_view makes this a
        // comparison of characters; two const char* would compare addresses.
        const std::string text =
            row.field == std::string_view(row.within)
                ? fmt::format(R"({{"{}":{}}})", row.field, row.beyond)
                : fmt::format(R"({{"{}":{},"{}":{}}})", row.field, row.beyond, row.within, row.untouched);
        // Has to exist before the parse, because the report is expected to start with this name.
        const json::Origin origin(row.kind);
        const std::string read = row.reread(text);
        EXPECT_THAT(read, testing::HasSubstr(fmt::format(R"("{}":{})", row.field, row.kept))) << row.kind;
        if (row.field != std::string_view(row.within)) {
            EXPECT_THAT(read, testing::HasSubstr(fmt::format(R"("{}":{})", row.within, row.untouched))) << row.kind;
        }
        // An assertion and not an expectation, because reports[0] is read next and an empty list
        // has no such element. It leaves the whole function, so the rows after a failing one are
        // not checked. Two reports would mean that the value within was reported as well.
        ASSERT_EQ(reports.size(), 1u) << row.kind << " " << read;
        // For the first row this is "MiscConfig: show_interstitial_level is -5, outside ". Only
        // the beginning is compared, so the wording after it is free to change.
        EXPECT_THAT(reports[0],
                    testing::StartsWith(fmt::format("{}: {} is {}, {}", row.kind, row.field, row.beyond, why)));
        if (row.field == std::string_view(row.within)) {
            // A record of that one field: a value within, read alone, stays as it is.
            reports.clear();
            EXPECT_THAT(row.reread(fmt::format(R"({{"{}":{}}})", row.field, row.untouched)),
                        testing::HasSubstr(fmt::format(R"("{}":{})", row.field, row.untouched)))
                << row.kind;
            EXPECT_TRUE(reports.empty()) << row.kind;
        }
    }
}

TEST(Ranges, EachRecordKindReportsAndReplacesANumberBeyondItsRangeAndKeepsOneWithin) {
    ExpectEachReportedAndReplaced(kRows, "outside ");
}

// The replacement is the field's default and not always 0: a quest's type 5 reads as 1. The status
// row shows that the rule also holds for an enum written as a string, where "closed" becomes
// "upcoming".
TEST(Ranges, EachRecordKindReportsAndReplacesAnEnumOfNoNameAndKeepsANamedOne) {
    ExpectEachReportedAndReplaced(kUnnamedRows, "which names nothing; kept the default ");
}

// Replacement is made in place: the list keeps its length and order, so a weight still belongs to
// the same position.
TEST(Ranges, AListKeepsTheNumbersWithinItsRangeAndHoldsTheOthers) {
    const json::ReportRangesTo reporting([](const std::string& message) { reports.push_back(message); });
    reports.clear();
    const json::Origin origin("DailySpinDataKey");
    const auto wheel = ParseJson<DailySpinDataModel>(R"({"CurWeights":[10, -1, 3.5, 1e35]})");
    // Here -1 rises to 0 and 1e35 falls to 1e30, one report for each, while 3.5 stays. The f
    // suffix matters, because 1e30 rounds to different numbers as a float and as a double, and the
    // comparison is exact.
    EXPECT_THAT(wheel.CurWeights, testing::ElementsAre(10, 0, 3.5, 1e30f));
    EXPECT_EQ(reports.size(), 2u);
    // A level's colour weights are shares of one; a wild one would have the board drawn from a pool of millions.
    reports.clear();
    // The first origin is still in scope here. Only the number of reports is checked below, so
    // neither name affects the result.
    const json::Origin level("level_3.json");
    const auto weighed = ParseJson<LevelModel>(R"({"screw_color_weight":[0.25, 2147483647, -1, 0.125]})");
    // Each weight is held between 0 and 1 by itself. The total here is 1.375, so nothing scales
    // the list back to a sum of one.
    EXPECT_THAT(weighed.screw_color_weight, testing::ElementsAre(0.25, 1, 0, 0.125));
    EXPECT_EQ(reports.size(), 2u);
}

/// A number that the save keeps by itself under a key, and what the game reads of it.
struct SavedNumber {
    const char* key;
    std::string_view file;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing. The wide return type lets numbers of different widths share the table.
    int64_t (*read)();
    // The value read in place of one beyond the range. It differs by key: 0 for the count of
    // adverts, -1 for the activity's time.
    int64_t kept;
};

// The braces in int64_t{...} accept only a conversion that can't lose digits. The activity's time
// is fetched with at(), which throws unless Pinata is among the opened activities, so the test has
// to save that list first.
const SavedNumber kSavedNumbers[] = {
    {"WatchedInterstitialAdCount", SaveDataHelper::kDefaultFile,
     [] { return int64_t{AdShowController::WatchedInterstitialAdCount()}; }, 0},
    {"UserOpenedActivityTimePinata", kActivitySaveFile,
     [] { return UserActivityData::Load().openedActivities.at(TypeOfActivity::Pinata); }, -1},
};

using SavedNumbers = EngineTest;

// Unlike a single enum field, which falls back to its default, an entry of a list that names
// nothing is left out. Of 4, 0, 2 and 2147483647 two entries remain, and a default in place of the
// others would add an activity that was never saved.
TEST_F(SavedNumbers, ASavedListOfActivitiesKeepsOnlyThoseThatAreNamed) {
    SaveDataHelper::Save("UserLastOpenedActivities", std::vector{4, 0, 2, 2147483647}, false, kActivitySaveFile);
    const UserActivityData::EndTimes closed = UserActivityData::Load().lastOpenedActivities;
    // Together with the two contains() checks below, the size proves that no other activity got
    // in.
    EXPECT_EQ(closed.size(), 2u);
    EXPECT_TRUE(closed.contains(TypeOfActivity::Pinata) && closed.contains(TypeOfActivity::WinStreak));
    EXPECT_TRUE(Logged("UserLastOpenedActivities: a value is 0, which names nothing; dropped it"));
    EXPECT_TRUE(Logged("a value is 2147483647, which names nothing; dropped it"));
}

TEST_F(SavedNumbers, EachReportsAndReplacesANumberBeyondItsRangeAndKeepsOneWithin) {
    // Makes Pinata an opened activity, without which reading its time would throw.
    SaveDataHelper::Save("UserOpenedActivities", std::vector{TypeOfActivity::Pinata}, false, kActivitySaveFile);
    for (const SavedNumber& number : kSavedNumbers) {
        // The first pair spells out its type so that the compiler can work out the list's element
        // type; the others follow it. The cases are one value within, one a little below zero and
        // the lowest there is. -2 is used and not -1, because -1 is what the activity's time
        // legitimately reads as.
        for (const auto& [saved, read] :
             {std::pair<int64_t, int64_t>{7, 7}, {-2, number.kept}, {INT64_MIN, number.kept}}) {
            SaveDataHelper::Save(number.key, saved, false, number.file);
            EXPECT_EQ(number.read(), read) << number.key << " " << saved;
            // Holds both ways: a replaced number must be logged and a kept one must not. The text
            // includes the key and the value, so the line for -2 can't stand in for the one for
            // the lowest number.
            EXPECT_EQ(Logged(fmt::format("{} is {}, outside", number.key, saved)), saved != read) << number.key;
        }
    }
}

}  // namespace
}  // namespace nuvora
