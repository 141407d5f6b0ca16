/*
 * Both text sources go through one parser that turns a malformed document into an empty result, so
 * the constructor can fall from one source to the next without handling exceptions. Adopting a
 * configuration appends it to the list and writes its JSON text to the preferences, where the
 * constructor of a later run looks first. Install-version overrides touch only the built-in text;
 * the cached text is parsed as it stands.
 */
#include "foundation/config/remote_config_cache.h"

#include "base/install_version_overrides.h"
#include "engine/assets/assets.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/startup/sdk_helper.h"

namespace nuvora {
namespace {

constexpr const char* kBuiltInPath = "RemoteData/local_qz_config_android.json";

std::optional<RemoteConfig> Map(std::string_view text, std::string_view failurePrefix) {
    try {
        const json::Origin origin("the remote configuration");
        return ParseJson<std::optional<RemoteConfig>>(text);
    } catch (const JsonError& error) {
        Log::Error("{}{}", failurePrefix, error.what());
        return std::nullopt;
    }
}

}  // namespace

RemoteConfigCache::RemoteConfigCache() {
    std::optional<RemoteConfig> config = GetConfigFromLocal();
    if (!config) config = GetConfigFromResources();
    // The list gets an entry even when both sources fail, because `Live` calls `back()`, which
    // needs one. Nothing is saved here.
    _adopted.push_back(config.value_or(RemoteConfig()));
}

void RemoteConfigCache::ReloadConfig(const std::optional<RemoteConfig>& remoteConfig) {
    // Growing a `std::list` moves no element, which is what keeps earlier references from `Live`
    // valid; a vector would break them.
    if (remoteConfig) SaveConfig(_adopted.emplace_back(*remoteConfig));
}

void RemoteConfigCache::LoadConfigFromResources() {
    if (const auto builtIn = GetConfigFromResources()) return ReloadConfig(builtIn);
    Log::Error("local_config is invalid or null.");
    // These defaults are adopted without being saved, so the cached text stays for the next run.
    _adopted.emplace_back();
}

void RemoteConfigCache::SaveConfig(const RemoteConfig& remoteConfig) {
    try {
        // The text is built before the preference is set, so a failed conversion leaves the
        // earlier cached text in place.
        Preferences::SetString(LocalRemoteConfigKey, ToJsonText(remoteConfig));
    } catch (const std::exception& error) {
        Log::Info("serilize remote config exception {}", error.what());
    }
}

std::optional<RemoteConfig> RemoteConfigCache::GetConfigFromLocal() {
    const std::string cached = Preferences::GetString(LocalRemoteConfigKey);
    return cached.empty() ? std::nullopt : Map(cached, "deserilize local config exception ");
}

std::optional<RemoteConfig> RemoteConfigCache::GetConfigFromResources() {
    const auto builtIn = Assets::Resource(kBuiltInPath);
    return builtIn ? Map(CheckInstallVersion(builtIn->text), "The built-in configuration can't be read: ")
                   : std::nullopt;
}

std::string RemoteConfigCache::CheckInstallVersion(std::string_view json) {
    try {
        const json::Tree tree = json::Parse(json);
        // The overrides edit the tree in place. If one throws, the half-edited tree is dropped and
        // the untouched input is returned.
        JsonEnumerator(Version(SdkHelper::GetInstallVersion()), *tree);
        return json::Dump(*tree);
    } catch (const std::exception& error) {
        Log::Error("Check Config Exception:{}", error.what());
        return std::string(json);
    }
}

}  // namespace nuvora
