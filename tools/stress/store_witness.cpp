#include "stress/store_witness.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <map>
#include <ranges>
#include <stdexcept>

#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/time_utils.h"
#include "liveops/framework/service_time_controller.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"
#include "standins/logger_stand_in.h"

namespace nuvora {
namespace {

/// What the analytics say of a reward.
struct Gain {
    std::string reason;
    std::string type;
    int amount = 0;
    int level_num = 0;
    std::string activity_id;
    int activity_season = 0;
    std::string reward_stage;
    float current_progress = 0;
    NV_RECORD(Gain, reason, type, amount, level_num, activity_id, activity_season, reward_stage, current_progress)
};

/// What they say of a purchase, or of a video that has been watched to the end.
struct Cause {
    bool result = false;
    std::string scene;
    NV_RECORD(Cause, result, scene)
};

/// The kind of video or purchase that pays a reward, if only one can.
std::string PaidFor(const Gain& gain) {
    static const std::map<std::string, std::string, std::less<>> kKinds = {
        {"iap", "iap"},
        {"ads", "get_tool"},
        {"video_spin", "spin"},
        {"video_sign_in", "sign_in"},
        {"double_sign_in", "sign_in"},
        {"double_daily_task", "dailyquest_box"},
        {"level_complete_ad", "level_complete_ad"},
        {"level_success_ad", "level_complete_ad"},
    };
    const auto kind = kKinds.find(gain.reason);
    return kind != kKinds.end() ? kind->second : "";
}

/// The kind of reward that a video watched at this place pays; the shop's free coins count as a purchase.
std::string KindOfVideo(const std::string& scene) {
    if (scene.starts_with("get_tool_")) return "get_tool";
    return scene == "shop_free_coins" ? "iap" : scene;
}

int64_t ServerDay() { return ServiceTimeController::Instance().GetCurUtcSecond() / TimeUtils::DayInSeconds; }

/// All that the save says of the daily quests, short: a quest that it holds as unclaimed can be paid once from it.
std::string QuestRecord(const std::string& progress) {
    if (progress.empty()) return "none";
    const json::Tree file = json::Parse(progress);
    std::string record;
    for (const char* key : {"LastQuitTime", "DailyQuestDays", "DailyQuestProgress", "DailyQuestBoxClaimed"}) {
        if (const Json* value = json::Member(*file, key)) record += json::Dump(*value);
    }
    return std::to_string(std::hash<std::string>()(record));
}

/// What tells a reward that is due only once from all others, beginning with its kind; none for one that can be
/// earned again and again. Quests are told apart by the save that they were paid from.
std::vector<std::string> Identities(const Gain& gain, const std::string& progressBefore) {
    const std::string what = fmt::format("{} {} for {}", gain.amount, gain.type, gain.reason);
    if (gain.reason == "mail") return {"mail: " + what};
    const int64_t day = WallClock::Local().DayNumber();
    if (gain.reason == "sign_in" || gain.reason == "video_sign_in" || gain.reason == "double_sign_in") {
        return {fmt::format("sign-in: {} {} on day {}", what, gain.reward_stage, day)};
    }
    if (gain.reason == "free_spin" || gain.reason == "video_spin") {
        std::vector<std::string> spins = {fmt::format("spin: number {} on day {}", gain.current_progress, ServerDay())};
        if (gain.reason == "free_spin") spins.push_back(fmt::format("spin: the free one of day {}", ServerDay()));
        return spins;
    }
    if (gain.reason == "daily_task" || gain.reason == "double_daily_task") {
        return {fmt::format("quest: {} from the quests in {}", what, QuestRecord(progressBefore))};
    }
    if (gain.reason.starts_with("level_") && !GameDataController::Instance().IsLevelLastLevel(gain.level_num)) {
        return {fmt::format("level: {} at level {}", what, gain.level_num)};
    }
    if (gain.activity_season == 0) return {};
    return {
        fmt::format("event: {} in {} {}, stage {}", what, gain.activity_id, gain.activity_season, gain.reward_stage)};
}

std::string Listed(const std::map<std::string, int>& counts) {
    std::vector<std::string> items;
    for (const auto& [kind, count] : counts) items.push_back(fmt::format("{} {}", count, kind));
    return items.empty() ? "none" : fmt::format("{}", fmt::join(items, ", "));
}

std::string Digest() {
    std::string all;
    for (const auto& [key, value] : Preferences::All()) all += key + '\n' + value + '\n';
    return std::to_string(std::hash<std::string>()(all));
}

}  // namespace

StoreWitness::StoreWitness(std::filesystem::path notes)
    : _progress(Preferences::GetString(SaveDataHelper::kDefaultFile)) {
    ReadNotes(notes);
    _notes.open(notes);
    for (const std::string& reward : _paidEarlier) Note("reward", reward);
    for (const auto& [cause, count] : _causesNoted) {
        for (int i = 0; i < count; ++i) Note("cause", cause);
    }
    Note("begun", Digest());
    Note("finished", "");
    Preferences::WatchStores([this](bool finished) { Observe(finished); });
}

StoreWitness::~StoreWitness() { Preferences::WatchStores({}); }

std::string StoreWitness::Summary() const {
    std::map<std::string, int> once;
    for (const std::string& reward : _paidEarlier) ++once[reward.substr(0, reward.find(':'))];
    return fmt::format("The save holds {} rewards that are due only once ({}). All launches paid for {}.",
                       _paidEarlier.size(), Listed(once), Listed(_causesNoted));
}

void StoreWitness::ReadNotes(const std::filesystem::path& notes) {
    const auto text = Files::Read(notes);
    if (!text) return;
    std::vector<std::string> lines = Split(*text, '\n');
    lines.pop_back();  // Empty, unless the kill cut it short.
    std::string finished, begun;
    std::set<std::string> pending;
    for (const std::string& line : lines) {
        const std::string rest = line.substr(line.find(' ') + 1);
        if (line.starts_with("reward")) pending.insert(rest);
        if (line.starts_with("begun")) begun = rest;
        if (line.starts_with("cause")) ++_causesNoted[rest];
        if (!line.starts_with("finished")) continue;
        finished = begun;
        _paidEarlier.merge(pending);
    }
    const std::string found = Digest();
    if (found != finished && found != begun)
        throw std::runtime_error("the save is not that of the last finished store");
    if (found != finished) _paidEarlier.merge(pending);
}

void StoreWitness::Observe(bool finished) {
    if (finished) {
        Note("finished", "");
    } else {
        ReadNewEvents();
        // A store of other preferences can come between a reward and the store of the player's progress.
        const std::string progress = Preferences::GetString(SaveDataHelper::kDefaultFile);
        _paysReward = false;
        if (std::exchange(_progress, progress) != progress) {
            _paysReward = std::exchange(_unstoredGains, 0) > 0;
            for (const std::string& reward : std::exchange(_unstored, {})) {
                if (_paidEarlier.contains(reward) && _fault.empty()) _fault = "paid twice: " + reward;
                Note("reward", reward);
            }
        }
        Note("begun", Digest());
    }
    if (onStore) onStore(_paysReward);
}

// Each video and purchase pays one reward, which may hold several things but not two of one kind for one reason.
void StoreWitness::ReadNewEvents() {
    const auto& events = dynamic_cast<LoggerStandIn&>(Host::Get<LoggerLibrary>()).Events().Entries();
    auto fresh = events | std::views::reverse |
                 std::views::take_while([this](const Journal::Entry& event) { return &event != _lastEvent; });
    std::vector<const Journal::Entry*> news;
    for (const Journal::Entry& event : fresh) news.push_back(&event);
    if (!events.empty()) _lastEvent = &events.back();

    std::map<std::string, std::map<std::string, int>> payments;  // Of each kind, by reason and thing.
    for (const Journal::Entry* event : news | std::views::reverse) {
        if (event->name == "complete_video") {
            const std::string place = ParseJson<Cause>(event->data).scene;
            ++_causes[KindOfVideo(place)];
            NoteCause("video at " + place);
        }
        if (event->name == "buy_iap" && ParseJson<Cause>(event->data).result) {
            ++_causes["iap"];
            NoteCause("purchase");
        }
        if (event->name != "get_coins" && event->name != "get_props") continue;
        const auto gain = ParseJson<Gain>(event->data);
        ++_unstoredGains;
        for (std::string& reward : Identities(gain, _progress)) _unstored.insert(std::move(reward));
        if (const std::string kind = PaidFor(gain); !kind.empty()) ++payments[kind][gain.reason + ' ' + gain.type];
    }
    for (const auto& [kind, things] : payments) {
        const int count = std::ranges::max(things | std::views::values);
        _paidFor[kind] += count;
        if (_paidFor[kind] > _causes[kind] && _fault.empty()) {
            _fault =
                fmt::format("{} rewards of {} paid for {} videos or purchases", _paidFor[kind], kind, _causes[kind]);
        }
    }
}

void StoreWitness::Note(std::string_view kind, const std::string& text) { _notes << kind << ' ' << text << std::endl; }

void StoreWitness::NoteCause(const std::string& cause) {
    ++_causesNoted[cause];
    Note("cause", cause);
}

}  // namespace nuvora
