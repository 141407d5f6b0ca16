/*
 * Checks the way from a config file's text to the ad units in use. The first tests call the parser
 * and the merge directly. The others send a manager through a whole resolve, with an interceptor
 * in place of the network that serves files by the last part of the URL. A resolve ends in two
 * stages, the transfers and then the action queue, and the recorded telemetry shows which
 * fallbacks it took.
 */
#include <gtest/gtest.h>

#include <map>

#include "ads/config/config_manager.h"
#include "ads/config/loose_json.h"
#include "platform/crypto.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"
#include "recording_telemetry.h"

namespace nuvora::Plexora::Adaptive {
namespace {

using Lines = std::vector<std::string>;
using Units = std::vector<AdUnitConfig>;
using Strategy = ConfigResolutionStrategy;

const std::string kFirstKey(32, 'a');
const std::string kSecondKey(32, 'b');
// B stands before A, so a result in the order A, B shows that units are sorted by floor.
const std::string kDefaultFile = R"({"ad_units":{"rewarded":{"B":10,"A":0},"interstitial":{"C":0}}})";
const std::string kCountryFile = R"({"country":"de","ad_units":{"rewarded":{"D":0}}})";

// The fixed IV makes equal payloads give equal text. The key id enters the JSON unescaped, so it
// must hold no quote or backslash.
std::string Envelope(const std::string& payload, const std::string& keyId, const std::string& key) {
    const std::string sealed = Crypto::AesGcmEncrypt(payload, key, std::string(Crypto::kGcmIvLength, 'i'));
    return R"({"key_id":")" + keyId + R"(","data":")" + Crypto::ToBase64(sealed) + R"("})";
}

TEST(ConfigResolutionTest, ReadsFloorsHoweverTheyAreSpelt) {
    // Outer blanks, a plus sign and thousands commas are dropped, and brackets or a trailing minus
    // make a number negative: "(3)" and "3-" are both -3. What is not a number counts as 0.
    const std::pair<const char*, double> cases[] = {
        {"5", 5},        {"2.5e-1", 0.25}, {R"(" 7.5 ")", 7.5}, {R"("1,200")", 1200}, {R"x("(3)")x", -3},
        {R"("3-")", -3}, {R"("+3")", 3},   {R"("cheap")", 0},   {R"("")", 0},         {R"("-")", 0},
        {"true", 0},     {"null", 0},      {"[1]", 0}};
    for (const auto& [text, floor] : cases) EXPECT_EQ(ToDouble(*json::Parse(text)), floor) << text;
}

Lines floorReports;

TEST(ConfigResolutionTest, AFloorBeyondItsRangeIsReportedAndHeldAtTheNearestEnd) {
    const json::ReportRangesTo reporting([](const std::string& message) { floorReports.push_back(message); });
    // "(3)" reads as -3 and is raised to 0, and 1e300 is lowered to 100000, each with a report;
    // "nan" becomes 0 without one.
    const char* file = R"x({"country":"US","ad_units":{"rewarded":{"A":"(3)","B":1e300,"C":"nan","D":12.5,"E":0}}})x";
    const auto payload = Strategy::ParsePayload(file, "k1");
    ASSERT_TRUE(payload && payload->Rewarded);
    const Units expected{{"A", 0}, {"C", 0}, {"E", 0}, {"D", 12.5}, {"B", kHighestFloor}};
    EXPECT_EQ(*payload->Rewarded, expected);
    const std::string origin = R"(the ad units of "US" (k1): rewarded/)";
    EXPECT_EQ(floorReports, (Lines{origin + "A is -3.0, outside 0 to 100000; held it at 0",
                                   origin + "B is 1e+300, outside 0 to 100000; held it at 100000"}));
}

TEST(ConfigResolutionTest, ACountryReplacesExactlyTheLanesThatItNames) {
    // A lane given as an object replaces the default one even when it is empty. A lane that is
    // left out or has another type changes nothing, and if no lane is usable the source stays
    // Default. Without a readable default file there is no result, however good the country's file
    // is.
    const auto merge = [](const std::string& general, const std::string& country) {
        const auto merged = Strategy::MergeRemoteConfig("DE", "p", Strategy::ParsePayload(general, ""),
                                                        Strategy::ParsePayload(country, ""));
        return merged ? std::string(EnumName(merged->Source)) + " " + Strategy::SerializeResolvedConfig(*merged)
                      : "none";
    };
    EXPECT_EQ(merge(kDefaultFile, kCountryFile),
              R"(CountryOverride {"country":"de","ad_units":{"rewarded":{"D":0},"interstitial":{"C":0},"banner":{}}})");
    EXPECT_EQ(
        merge(kDefaultFile, R"({"ad_units":{"interstitial":{}," ":1,"banner":{"x\"":0.123456789," ":1}}})"),
        R"(CountryOverride {"country":"DE","ad_units":{"rewarded":{"A":0,"B":10},"interstitial":{},"banner":{"x\"":0.12345679}}})");
    EXPECT_EQ(merge(kDefaultFile, R"({"ad_units":{"rewarded":[1]}})"),
              R"(Default {"country":"DE","ad_units":{"rewarded":{"A":0,"B":10},"interstitial":{"C":0},"banner":{}}})");
    EXPECT_EQ(merge("not json", kCountryFile), "none");
    EXPECT_EQ(merge(R"({"ad_units":7})", ""), "none");
}

class ConfigManagerTest : public ::testing::Test {
protected:
    ConfigManagerTest() {
        Http::SetInterceptor([this](const HttpRequest& request) {
            // Guards the maps against transfers that overlap. The tests use them without the lock,
            // which works because Resolve waits for the transfers before it returns.
            const std::lock_guard lock(mutex);
            tokens[request.url] = request.headers.at(0).second;
            const auto file = files.find(request.url.substr(request.url.rfind('/') + 1));
            if (file == files.end()) return HttpResponse{HttpResult::ProtocolError, 404, "missing"};
            return HttpResponse{HttpResult::Success, 200, file->second};
        });
    }

    ResolvedConfig Resolve(const std::string& country) {
        telemetry->Clear();
        std::optional<ResolvedConfig> result;
        manager->ResolveAsync(country, [&](const ResolvedConfig& config) { result = config; });
        // The order matters: the result comes through the queue once the transfers are done.
        // Drained too early, the queue would leave the result empty and value() would throw.
        Http::WaitForTransfers();
        queue->Drain();
        return result.value();
    }

    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> tokens;
    std::shared_ptr<RecordingTelemetry> telemetry = std::make_shared<RecordingTelemetry>();
    std::shared_ptr<ActionQueue> queue = std::make_shared<ActionQueue>();
    // The blank key id is skipped, which makes "one" the first key, and "short" decodes to 3
    // bytes. The manager is declared last because its initialiser uses the telemetry and the
    // queue.
    std::shared_ptr<ConfigManager> manager =
        std::make_shared<ConfigManager>(MaxAdaptiveInitOptions{"https://ads.invalid/units//",
                                                               "android",
                                                               "app",
                                                               "secret",
                                                               {{" ", "ignored"},
                                                                {"one", Crypto::ToBase64(kFirstKey)},
                                                                {"two", Crypto::ToBase64(kSecondKey)},
                                                                {"short", "AAAA"}},
                                                               {{"A", 5}, {"A", 1}, {"B", 2}}},
                                        telemetry, queue);
};

TEST_F(ConfigManagerTest, SignsItsRequestsWithTheDay) {
    // Ten minutes before midnight UTC, so the hour added below leads to 00:50 on the 3rd and to
    // another token. An empty country asks for the default file alone.
    WallClock::SetUtc({2026, 3, 2, 23, 50});
    Resolve(" de ");
    const std::string token = Crypto::HmacSha256Hex("secret", "android_app20260302");
    EXPECT_EQ(tokens,
              (std::map<std::string, std::string>{{"https://ads.invalid/units/android/app/_default.json", token},
                                                  {"https://ads.invalid/units/android/app/DE.json", token}}));
    tokens.clear();
    WallClock::Advance(3600);
    Resolve("");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_NE(tokens.begin()->second, token);
}

TEST_F(ConfigManagerTest, FallsBackToTheCountrysCacheThenToTheLocalUnits) {
    files = {{"_default.json", kDefaultFile}, {"DE.json", Envelope(kCountryFile, "two", kSecondKey)}};
    const ResolvedConfig remote = Resolve("de");
    EXPECT_EQ(remote.KeyId, "two");
    EXPECT_EQ(remote.Rewarded, (Units{{"D", 0}}));

    // Without the default file the country's own file does not count, and the units cached by the
    // first resolve step in. The cache is kept per country, so "fr" gets the local units, where
    // A's first floor, 5, wins over its second.
    files.erase("_default.json");
    const ResolvedConfig cached = Resolve("de");
    EXPECT_EQ(cached.Source, ConfigSource::Cache);
    EXPECT_EQ(cached.Rewarded, remote.Rewarded);
    EXPECT_EQ(telemetry->Values("config_fetch_fail", {"stage", "country", "status", "error"}),
              Lines{"default _default 404 missing"});

    EXPECT_EQ(Resolve("fr").Rewarded, (Units{{"B", 2}, {"A", 5}}));

    Preferences::SetString("plx_adaptive_cfg_android_app_DE", "damaged");
    EXPECT_EQ(Resolve("de").Source, ConfigSource::LocalFallback);
    EXPECT_EQ(telemetry->Values("config_fallback_hit", {"source"}), (Lines{"cache", "local"}));
}

TEST_F(ConfigManagerTest, AnUnknownKeyIdMeansTheFirstKey) {
    // The first key opens the envelope, but the result still reports the id that the envelope
    // gave.
    files["_default.json"] = Envelope(kDefaultFile, "new", kFirstKey);
    EXPECT_EQ(Resolve("").KeyId, "new");
}

TEST_F(ConfigManagerTest, RefusesBadEnvelopes) {
    // The data "AAAA" fails as too short under a good key and as a bad key under "short", so the
    // key's length is checked before the data's. The transfers themselves succeed, hence the 200
    // in each report.
    const std::pair<std::string, std::string> cases[] = {
        {"[1]", "Envelope root is invalid."},
        {R"({"key_id":"one","data":" "})", "Envelope data missing."},
        {R"({"key_id":"one","data":"AAAA"})", "Encrypted data too short."},
        {R"({"key_id":"short","data":"AAAA"})", "AES-256 key must be 32 bytes."},
        {Envelope(kDefaultFile, "one", kSecondKey), "GCM authentication tag mismatch. Data may be tampered with."},
    };
    for (const auto& [body, error] : cases) {
        files["_default.json"] = body;
        EXPECT_EQ(Resolve("").Source, ConfigSource::LocalFallback);
        EXPECT_EQ(telemetry->Values("config_fetch_fail", {"status", "error"}), Lines{"200 " + error});
    }
}

}  // namespace
}  // namespace nuvora::Plexora::Adaptive
