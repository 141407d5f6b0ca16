/*
 * Feeds shipped, cached and replied configuration texts to the remote configuration cache and
 * checks which one wins. Texts pass through the install-version overrides before they are parsed,
 * so the fixture saves an install version first. Most checks read a single price through the live
 * configuration, which shows the source it came from.
 */
#include <fmt/format.h>

#include "foundation/config/remote_config_cache.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/packed_content_test.h"
#include "platform/preferences.h"

namespace nuvora {
namespace {

class ConfigTest : public PackedContentTest {
protected:
    ConfigTest() { InstalledAs("1.5.0"); }

    static void InstalledAs(const char* version) { SaveDataHelper::Save("Game_install_version", version); }
    static void ShipConfig(const std::string& text) {
        Ship({{"resources/RemoteData/local_qz_config_android.json", text}});
    }
    // Asks for the live configuration afresh at each call, since a reload replaces it.
    static int HoleCoins() { return RemoteConfigCache::Live().misc_config.hole_coins; }
};

TEST_F(ConfigTest, TheShippedFileNamesOnlyKnownFields) {
    const std::string text = ReadSource(SourceDir() / "content/resources/RemoteData/local_qz_config_android.json");
    // Override keys carry an interval in their name and match no field, so they must be resolved
    // before the strict parse.
    const std::string settled = RemoteConfigCache::CheckInstallVersion(text);
    const json::Strict strict;
    EXPECT_NO_THROW(ParseJson<RemoteConfig>(settled));
}

TEST_F(ConfigTest, AReplyIsCachedAndAnUpdateGoesBackToTheBuiltInText) {
    ShipConfig(R"({"misc_config": {"hole_coins": 1}, "shop_config": null})");
    // This reference is kept across the reload below and must still read 1: a reload puts a new
    // configuration in place and does not overwrite the old one under its readers.
    const MiscConfig& earlier = RemoteConfigCache::Live().misc_config;
    // A null section counts as absent and keeps its defaults.
    EXPECT_EQ(RemoteConfigCache::Live().shop_config.popup_continuous_level, 50);
    EXPECT_FALSE(Preferences::HasKey(RemoteConfigCache::LocalRemoteConfigKey));

    RemoteConfigCache::Instance().ReloadConfig(RemoteConfig{.misc_config = {.hole_coins = 2}});
    // An empty reply changes nothing, neither the live value nor the cached one.
    RemoteConfigCache::Instance().ReloadConfig(std::nullopt);
    EXPECT_EQ(HoleCoins(), 2);
    EXPECT_EQ(earlier.hole_coins, 1);
    EXPECT_EQ(RemoteConfigCache::GetConfigFromLocal()->misc_config.hole_coins, 2);

    // Going back to the shipped text also rewrites the cache, so the old reply with its 2 cannot
    // return from there.
    RemoteConfigCache::Instance().LoadConfigFromResources();
    EXPECT_EQ(HoleCoins(), 1);
    EXPECT_EQ(RemoteConfigCache::GetConfigFromLocal()->misc_config.hole_coins, 1);
}

TEST_F(ConfigTest, TheCacheComesBeforeTheBuiltInText) {
    ShipConfig(R"({"misc_config": {"hole_coins": 1}})");
    RemoteConfigCache::SaveConfig({.misc_config = {.hole_coins = 2}});
    EXPECT_EQ(HoleCoins(), 2);
}

TEST_F(ConfigTest, UnreadableTextsLeaveTheDefaults) {
    // The two sources fail differently: the shipped text is cut short, while the cached one is
    // valid JSON with a number where an object belongs.
    ShipConfig(R"({"misc_config": )");
    Preferences::SetString(RemoteConfigCache::LocalRemoteConfigKey, R"({"misc_config": 3})");
    RemoteConfigCache::Instance().LoadConfigFromResources();
    EXPECT_EQ(HoleCoins(), MiscConfig().hole_coins);
    for (const char* line :
         {"deserilize local config", "Check Config Exception", "can't be read", "local_config is invalid"})
        EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(ConfigTest, APriceBelowNothingIsReportedAndKeepsItsDefault) {
    // Zero and the largest int are accepted. Negative prices fall back to the default of 65, which
    // is also how the loop tells that a report is due.
    for (const auto& [price, read] : {std::pair{"0", 0}, {"2147483647", 2147483647}, {"-1", 65}, {"-2147483648", 65}}) {
        ShipConfig(fmt::format(R"({{"misc_config": {{"hole_coins": {}, "box_coins": 7}}}})", price));
        RemoteConfigCache::Instance().LoadConfigFromResources();
        EXPECT_EQ(HoleCoins(), read) << price;
        EXPECT_EQ(RemoteConfigCache::Live().misc_config.box_coins, 7);
        // The comma after the number ends the match, so one price cannot be taken for the
        // beginning of a longer one.
        EXPECT_EQ(Logged(fmt::format("the remote configuration: misc_config/hole_coins is {},", price)), read == 65)
            << price;
    }
}

TEST_F(ConfigTest, AnOverrideHoldsWithinItsInterval) {
    // Square brackets include their bound and round ones do not. Parts compare as numbers, so
    // 1.10.0 is above 1.9.0, and a shorter version is below its longer form, so 1.2 lies before
    // 1.2.0.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"1.5.0", "[1.2.0,1.5.0]", true}, {"1.5.0", "[1.2.0,1.5.0)", false}, {"1.5.0", "(1.5.0,2.0.0]", false},
        {"1.5.0", "[1.5.0,2.0.0)", true}, {"1.2", "[1.2.0,1.3.0]", false},   {"1.10.0", "[1.9.0,2.0]", true}};
    for (const auto& [version, interval, holds] : cases) {
        InstalledAs(version);
        const std::string text = R"({"a":{"x":1,"y":1},"__install_version__)" + interval + R"(":{"a":{"x":2}}})";
        // An override replaces the whole value of its key and is not merged into it, so "y"
        // disappears when the interval holds.
        EXPECT_EQ(RemoteConfigCache::CheckInstallVersion(text), holds ? R"({"a":{"x":2}})" : R"({"a":{"x":1,"y":1}})")
            << version << " in " << interval;
    }
}

TEST_F(ConfigTest, TheLaterOverrideWinsAndOneBadIntervalSpoilsThemAll) {
    EXPECT_EQ(RemoteConfigCache::CheckInstallVersion(
                  R"({"a": {"__install_version__[1.0,2.0]": {"x": 1}, "__install_version__[1.0,3.0]": {"x": 2}}})"),
              R"({"a":{"x":2}})");
    // The second interval has no comma and cannot be read. The text then comes back unchanged to
    // the last space, even though the first override was good.
    const std::string spoilt = R"({"__install_version__[1.0,2.0]": {"x": 1}, "b": {"__install_version__[1.0.0]": {}}})";
    EXPECT_EQ(RemoteConfigCache::CheckInstallVersion(spoilt), spoilt);
    EXPECT_TRUE(Logged("Check Config Exception"));
}

}  // namespace
}  // namespace nuvora
