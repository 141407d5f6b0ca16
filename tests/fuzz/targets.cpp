/*
 * Feeds the game outside data that a tamperer may have changed, one kind of data to a target, and
 * plays on the result. Most targets first write the altered documents into the session's data
 * folder, then launch the game with `Start` and let a `Tour` play; what is written after the
 * launch may come too late to be read. `Levels` and `RichText` launch first and hand their altered
 * document straight to the running game, while `Replies` alters answers as they pass. A player
 * kept from playing shows as an exception. `PlayFirstDay` runs the same steps on untouched data,
 * to leave the save that the second-day targets begin with.
 */
#include "fuzz/targets.h"

#include <stdexcept>

#include "ads/game/ad_show_controller.h"
#include "app/application.h"
#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "board/model/level_model.h"
#include "drive/board_hand.h"
#include "drive/command.h"
#include "economy/daily/daily_quest_controller.h"
#include "economy/shop/remove_ads_views.h"
#include "economy/shop/shop_controller.h"
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/resources/asset_bundle_build_info.h"
#include "fuzz/tour.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/winstreak/win_streak_activity.h"
#include "packer/bundle_writer.h"
#include "packer/pack.h"
#include "platform/app_info.h"
#include "platform/crypto.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "services/userservice/qz_user_service_sdk.h"
#include "shell/mail/mail_controller.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

/// Far enough for every live event.
constexpr const char* kVeteran = "start level=19 coins=500 events=on wait=false";
constexpr const char* kMails = R"([{"mail_id": "gift", "title": "A <b>gift</b>", "content": "Thanks!",
    "sent": "2026-03-01 09:00", "expires": "2026-04-01", "rewards": [{"rewardItem": 1, "count": 200}, {"rewardItem": 12, "count": 1}]}])";
// The doubled backslash leaves a backslash and an n in the markup, not a line break. The accent is
// a combining character after its letter, and the last angle bracket opens no tag.
constexpr const char* kMarkup =
    "<color=#FF8800>Win <b>3</b></color> <sprite=3> 250\\nЖизни 关卡 e\u0301 <sprite=0> a-long-word 1 < 2";
// 604800 seconds, by which `Events` moves the clock between entering a level and winning it.
constexpr double kSecondsOfAWeek = 7 * 24 * 3600;
/// Between them they have every attribute, and a time limit.
constexpr int kSampleLevels[] = {9, 11, 16, 18, 21, 23, 26, 28};
/// More wins than any stage of the win streak asks.
constexpr int kMostWinsToAStage = 100;

fs::path ServerFolder(const Session& session) { return session.Options().dataDir / "server"; }
// The source tree is only read. Altered copies go below the session's data folder, so one case
// cannot spoil the documents of the next.
fs::path Sources() { return fs::path(NUVORA_SOURCE_DIR) / "content"; }

// Runs the same `start` command that a script would, from a one-line outline, and returns once the
// tour has loaded. The mails are written before the command, so every target that launches the
// game has them on the server.
Tour Start(Session& session, std::string_view startLine = kVeteran) {
    Files::Write(ServerFolder(session) / "mails.json", kMails);
    Command::All().at("start")(session, Outline::Parse(startLine, "fuzz").at(0));
    Tour tour(session);
    tour.Load();
    return tour;
}

// Enters a level and leaves it open, so a caller follows it with a `Win` or a `Lose`.
void MustPlay(Tour& tour) {
    // Without its list the game still plays, but one level for ever.
    if (GameDataController::Instance().LevelCount() == 0) throw std::runtime_error("the level list is lost");
    if (!tour.EnterLevel()) throw std::runtime_error("no level can be played");
}

// Takes the tour by value, so a caller such as `Events` can go on with its own afterwards.
void PlayAround(Tour tour) {
    tour.VisitHome();
    MustPlay(tour);
    tour.Win();
    MustPlay(tour);
    tour.Lose();
}

void CopyToServer(const Session& session, const Tamperer& tamper, const std::string& folder) {
    for (const fs::path& file : SourceFiles(Sources() / "server" / folder))
        Files::Write(ServerFolder(session) / folder / file.filename(), tamper(file.filename(), ReadSource(file)));
}

// Stands in where `Publish` wants a tamperer for a stage that the target leaves alone.
std::string Untouched(const std::string&, const std::string& document) { return document; }

/// Publishes the tables as a new version of their bundle.
void Publish(const Session& session, const Tamperer& tables, const Tamperer& bundle, const Tamperer& list) {
    // Damage can enter at three stages: in a table before it is packed, in the bytes of the packed
    // bundle, or in the list that names the bundle.
    BundleEntries entries;
    for (const fs::path& file : SourceFiles(Sources() / "configs"))
        entries["configs/" + file.filename().string()] = tables(file.filename(), ReadSource(file));
    const fs::path draft = session.Options().dataDir / "draft";
    WriteBundle(draft, entries);

    // The bytes are altered before their hash and size are taken, so the record agrees with the
    // damaged bundle, and the damage is not given away by a mismatch between the two.
    const std::string bytes = bundle("configs", ReadSource(draft));
    const AssetBundleBuildRecord record{"configs", Crypto::Md5Hex(bytes), std::ssize(bytes),
                                        AssetBundleDownloadTiming::OnLaunch, AssetBundleBuildType::Updateable};
    // This runs ahead of `Start`, so the settings are loaded here, before the version that names
    // the folder is asked for.
    Settings::Load(Application::ContentFolder() / "settings.json");
    const fs::path folder = ServerFolder(session) / "bundles" / AppInfo::Version();
    Files::Write(folder / record.FileName(), bytes);
    Files::Write(folder / "AssetBundleBuildInfo.json", list("list", ToJsonText(AssetBundleBuildInfo{1, {record}})));
}

void Levels(Session& session, const Tamperer& tamper) {
    // Level 30 lies past every sample level.
    Tour tour = Start(session, "start level=30 wait=false");
    for (const int number : kSampleLevels) {
        const std::string name = fmt::format("Level_{:03}.json", number);
        const std::string sample = ReadSource(Sources() / "levels" / name);
        const std::string text = tamper(name, sample);
        // A sample that comes back unchanged, or that no longer parses as a level, is skipped:
        // only damage that gets through the parser is worth playing.
        const auto level = text == sample ? std::nullopt : TryParseJson<LevelModel>(text);
        if (!level) continue;
        StartLevel(session, std::make_shared<LevelModel>(*level));
        tour.TakeScrews(15);
        tour.UseBoosters();
        tour.TakeScrews(45);
    }
}

void Saves(Session& session, const Tamperer& tamper) {
    {
        // The block ends the database object's life before the game is started on the same file.
        Database preferences(session.Options().dataDir / "preferences.db");
        for (const Database::Row& row : preferences.Run("SELECT key, value FROM preferences")) {
            // The cached remote configuration and values that are not JSON objects stay as they
            // are.
            if (row[0] == RemoteConfigCache::LocalRemoteConfigKey || !row[1].starts_with('{')) continue;
            // Key and value are bound as parameters, so a quote in the altered text cannot break
            // the statement.
            preferences.Run("UPDATE preferences SET value = ? WHERE key = ?", {tamper(row[0], row[1]), row[0]});
        }
    }
    PlayAround(Start(session, "start hours=25 wait=false"));
}

void DataFiles(Session& session, const Tamperer& tamper) {
    for (const fs::path& file : SourceFiles(session.Options().dataDir)) {
        const std::string name = file.filename();
        // Here the bytes of the database file itself are altered, where `Saves` alters the values
        // in its rows and leaves the file well formed.
        if (name == "preferences.db" || name == "server.db") Files::Write(file, tamper(name, ReadSource(file)));
        if (name.starts_with("configs_")) Files::Write(file, tamper("downloaded bundle", ReadSource(file)));
    }
    Tour tour = Start(session, "start hours=25 wait=false");
    MustPlay(tour);
}

void Configuration(Session& session, const Tamperer& tamper) {
    // Through the record, so that the keys which the shipped file leaves out are there too.
    const auto config =
        ParseJson<RemoteConfig>(ReadSource(Sources() / "resources/RemoteData/local_qz_config_android.json"));
    std::vector<std::string> sections;
    json::ForEachMember(*json::Parse(ToJsonText(config)), [&](const std::string& name, const Json& section) {
        // Each section is altered alone and put back as raw text. An empty replacement for a
        // section "a" gives `"a": ` with no value, which makes the whole file invalid and not just
        // that section.
        sections.push_back(fmt::format("\"{}\": {}", name, tamper(name, json::Dump(section))));
    });
    Files::Write(ServerFolder(session) / "remote_config.json", "{" + Join(sections, ",") + "}");
    PlayAround(Start(session));
}

/// A publisher's broken level list is refused, and the one in use stays.
void Tables(Session& session, const Tamperer& tamper) {
    Publish(session, tamper, Untouched, Untouched);
    PlayAround(Start(session));
}

void Bundles(Session& session, const Tamperer& tamper) {
    // One tamperer serves both stages and can tell them apart by name: "configs" for the bundle,
    // "list" for its record.
    Publish(session, Untouched, tamper, tamper);
    Tour tour = Start(session);
    MustPlay(tour);
}

void Events(Session& session, const Tamperer& tamper) {
    CopyToServer(session, tamper, "events");
    Tour tour = Start(session);
    // These wins are reported straight to the activities, with no level played.
    for (int win = 0; win < 3; ++win) ActivityController::Instance().OnPassLevel();
    PlayAround(tour);
    // The periods end during a level, and are settled.
    MustPlay(tour);
    Time::Skip(kSecondsOfAWeek);
    tour.Win();
    tour.VisitHome();
}

void AdUnits(Session& session, const Tamperer& tamper) {
    CopyToServer(session, tamper, "ad_units");
    Tour tour = Start(session);
    MustPlay(tour);
    tour.Win();
}

/// The method and the last word of the path, ids aside.
std::string EndpointOf(const HttpRequest& request) {
    // For a POST to `/shop-api/v2/orders/17/items?page=1` the query goes first, then `v2` and `17`
    // for their digits, and "POST items" is left. Requests that differ only in ids thus share a
    // name.
    std::vector<std::string> words = Split(Split(request.url, '?')[0], '/');
    std::erase_if(words, [](const std::string& word) { return word.find_first_of("0123456789") != std::string::npos; });
    return request.method + " " + words.back();
}

// Decrypts the payload, alters the plain text and encrypts it again with the same key, so the
// damage reaches the code that reads the payload and does not end at the decryption.
std::string TamperInsideEnvelope(const HttpRequest& request, const std::string& body, const Tamperer& tamper) {
    const json::Tree envelope = json::Parse(body);
    Json& data = json::AddMember(*envelope, "data");
    // The key depends on the service asked, and must be the one that the game will decrypt with.
    const std::string key =
        Settings::GetString(Contains(request.url, "/event-api/") ? "backend.aes_key_v2" : "backend.aes_key");
    const std::string payload = Crypto::AesEcbDecrypt(Crypto::FromBase64(json::ToText(data)), key);
    json::SetText(data, Crypto::ToBase64(Crypto::AesEcbEncrypt(tamper(EndpointOf(request), payload), key)));
    return json::Dump(*envelope);
}

/// Lets the server answer, and changes the answer.
std::optional<HttpResponse> Relay(const HttpRequest& request, const Tamperer& tamper) {
    // The request sent below comes back to this interceptor. The flag makes that inner call return
    // nothing, so the request goes its usual way and does not relay itself for ever. It is kept
    // per thread, so that a relay on one thread does not let another's request pass unaltered.
    thread_local bool isRelaying = false;
    if (isRelaying || !Contains(request.url, "-api/")) return std::nullopt;
    isRelaying = true;
    HttpResponse reply = Http::SendBlocking(request);
    isRelaying = false;
    // A successful reply is altered twice, first the payload within and then the envelope around
    // it; a failed one is passed on as it came.
    if (reply.Succeeded()) reply.body = tamper("an envelope", TamperInsideEnvelope(request, reply.body, tamper));
    return reply;
}

/// The game itself makes no use of the archive.
void UseArchive(Session& session) {
    auto& service = QZUserService::QZUserServiceSDK::Instance();
    const Action calls[] = {[&] { service.SaveArchive("5", "first", {}); },
                            [&] { service.SaveArchive("6", "second", {}); }, [&] { service.SyncArchive({}); },
                            [&] { service.SaveArchive("1", "behind", {}); }};
    for (const Action& call : calls) {
        call();
        // Gives each call time to be answered before the next. The last save goes back to "1"
        // after "5" and "6".
        session.Step(5);
    }
}

void Replies(Session& session, const Tamperer& tamper) {
    // Set before the launch, so that the requests made while loading are relayed too. The tamperer
    // is copied, since the interceptor may outlive this call's reference.
    Http::SetInterceptor([tamper](const HttpRequest& request) { return Relay(request, tamper); });
    Tour tour = Start(session);
    UseArchive(session);
    PlayAround(tour);
}

void RichText(Session& session, const Tamperer& tamper) {
    Start(session);
    const Ref<Text> label = Node::Create("Label")->Add<Text>();
    label->SetText(tamper("markup", kMarkup));
    // From no room at all, through a single unit, to a box of ordinary size, so the layout meets
    // widths in which no word fits.
    for (const Vec2 size : {Vec2(0), Vec2(1), Vec2(300, 80)}) {
        label->GetNode().SetSize(size);
        // Goes from a point to a caret index and back to a rectangle, so both directions run on
        // the altered text.
        label->CaretRect(label->CaretIndexAt(label->TextBounds().Center()));
        Log::Info("{} is {} high", label->PlainText(), label->PreferredHeight());
    }
}

// The two marked true alter files that an earlier run must have left; the others write what they
// need into an empty folder.
constexpr Target kTargets[] = {
    {"levels", Levels},
    {"saves", Saves, true},
    {"data_files", DataFiles, true},
    {"configuration", Configuration},
    {"tables", Tables},
    {"bundles", Bundles},
    {"events", Events},
    {"ad_units", AdUnits},
    {"replies", Replies},
    {"rich_text", RichText},
};

/// Wins levels in a row until the win streak's first stage is reached, and claims its reward.
void ClaimAWinStreakStage() {
    const auto streak = ActivityController::Instance().TryGetOpenedActivity<WinStreakActivity>();
    if (!streak) throw std::runtime_error("the win streak is not open");
    // Stops at the first win that makes the stage claimable. The limit keeps the loop finite if
    // none does, and the check after the claim then throws.
    for (int win = 0; win < kMostWinsToAStage && !streak->CanClaimStageReward(0); ++win) streak->OnPassLevel();
    streak->ClaimStageReward(0, WinStreakActivity::kClaimSource);
    if (!streak->HasStageClaimed(0)) throw std::runtime_error("no stage of the win streak is claimed");
}

/// Leaves in the save what a first day seldom gets to: a claimed win streak stage, a live event that has closed, a mail
/// claimed that the service has yet to confirm and one waiting, a popup bundle level moved on, interstitials watched
/// and the offer to remove them shown, and a later day of the quests. Only a number that the save holds meets the ends
/// of the types in the sweep of the saves.
void ReachTheRest() {
    ClaimAWinStreakStage();
    ActivityController& activities = ActivityController::Instance();
    if (!activities.TryGetOpenedActivity<PinataActivity>()) throw std::runtime_error("the pinata is not open");
    activities.CloseActivity(PinataActivity::kType);
    const auto gift = [](std::string id, std::string reward) {
        MailController::Instance().AddMail({.mail_id = std::move(id),
                                            .title = "A gift",
                                            .reward = std::move(reward),
                                            .mail_status = "unread",
                                            .reward_status = "unclaimed",
                                            .received_time = 1772355600000,
                                            .expire_time = 1775030400000});
    };
    gift("claimed", R"({"rewards":[{"rewardItem":12,"count":1}]})");
    // The first mail is dealt with before the second is added, so that the second stays waiting.
    if (!MailController::Instance().CheckShowMail()) throw std::runtime_error("the mail is not shown");
    gift("waiting", R"({"rewards":[{"rewardItem":1,"count":200}]})");
    ShopController::Instance().Data().SetCurPopupBundleLevel(2);
    AdShowController::SetWatchedInterstitialAdCount(2);
    if (!RemoveInterstitialView::CheckAutoShowView()) throw std::runtime_error("the offer to remove ads is not shown");
    DailyQuestController::Instance().SetDailyQuestDay(2);
    // Comes last, so that everything set above is in the stored save.
    SaveDataHelper::StoreData();
}

}  // namespace

std::span<const Target> Targets() { return kTargets; }

void PlayFirstDay(Session& session) {
    // Publishing even the untouched tables gives the game a bundle to download, which `DataFiles`
    // later looks for in the data folder.
    Publish(session, Untouched, Untouched, Untouched);
    PlayAround(Start(session));
    ReachTheRest();
}

}  // namespace nuvora
