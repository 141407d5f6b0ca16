#include "stress/store_witness.h"

#include <fmt/core.h>
#include <map>
#include <ranges>
#include <stdexcept>

#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "foundation/core/save_data_helper.h"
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
    NV_RECORD(Gain, reason, type, amount, level_num, activity_id, activity_season, reward_stage)
};

/// What tells a reward that is due only once from all others; empty for one that can be earned again and again.
std::string Identity(const Gain& gain) {
    const std::string what = fmt::format("{} {} for {}", gain.amount, gain.type, gain.reason);
    if (gain.reason == "mail") return what;
    if (gain.reason == "sign_in" || gain.reason == "video_sign_in") {
        return fmt::format("{} {} on day {}", what, gain.reward_stage, WallClock::Local().DayNumber());
    }
    if (gain.reason.starts_with("level_") && !GameDataController::Instance().IsLevelLastLevel(gain.level_num)) {
        return fmt::format("{} at level {}", what, gain.level_num);
    }
    if (gain.activity_season == 0) return "";
    return fmt::format("{} in {} {}, stage {}", what, gain.activity_id, gain.activity_season, gain.reward_stage);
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
    Note("begun", Digest());
    Note("finished", "");
    Preferences::WatchStores([this](bool finished) { Observe(finished); });
}

StoreWitness::~StoreWitness() { Preferences::WatchStores({}); }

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
        const std::vector<std::string> rewards = NewRewards();
        _paysReward = !rewards.empty();
        for (const std::string& reward : rewards) {
            if (_paidEarlier.contains(reward)) _paidTwice = reward;
            if (!reward.empty()) Note("reward", reward);
        }
        Note("begun", Digest());
    }
    if (onStore) onStore(_paysReward);
}

std::vector<std::string> StoreWitness::NewRewards() {
    // A store of other preferences can come between a reward and the store of the player's progress.
    const std::string progress = Preferences::GetString(SaveDataHelper::kDefaultFile);
    if (std::exchange(_progress, progress) == progress) return {};
    const auto& events = dynamic_cast<LoggerStandIn&>(Host::Get<LoggerLibrary>()).Events().Entries();
    std::vector<std::string> rewards;
    for (const Journal::Entry& event : events | std::views::reverse) {
        if (&event == _lastEvent) break;
        if (event.name == "get_coins" || event.name == "get_props")
            rewards.push_back(Identity(ParseJson<Gain>(event.data)));
    }
    if (!events.empty()) _lastEvent = &events.back();
    return rewards;
}

void StoreWitness::Note(std::string_view kind, const std::string& text) { _notes << kind << ' ' << text << std::endl; }

}  // namespace nuvora
