#include "standins/server/accounts.h"

#include <nlohmann/json.hpp>

#include "base/install_version_overrides.h"
#include "standins/server/server_state.h"

namespace nuvora {
namespace {

/// The version of the game with which the user signed up, kept among the attributes.
constexpr const char* kInstallVersion = "install_version";

/// The game settles its built-in copy for the version that the player first installed, and takes a reply as it is; so
/// the server settles each reply for the user's version.
void SettleInstallVersion(Json& config, const Json& user) {
    const Json* version = json::Member(user, kInstallVersion);
    if (!version || !version->is_string()) return;
    try {
        Json settled = config;
        JsonEnumerator(Version(version->get<std::string>()), settled);
        config = std::move(settled);
    } catch (const std::exception&) {
        // As in the game, a malformed key leaves them all as they are, where they name no field.
    }
}

/// The game replaces its configuration whole, so a reply always starts from all that ships.
Json RemoteConfig(const ServerFolders& folders, const Json& user) {
    Json config = folders.shippedConfig.empty() ? Json() : Json::parse(folders.shippedConfig);
    if (const auto changes = ServerState::ReadFile<Json>(folders.home / "remote_config.json")) {
        config.merge_patch(*changes);
    }
    SettleInstallVersion(config, user);
    return config;
}

Answer UpdateUser(ServerState& state, const std::string& userId, const Json& changes) {
    const auto rows = state.Store().Run("SELECT attributes FROM users WHERE id = ?", {userId});
    Json attributes = Json::parse(rows.at(0).at(0));
    attributes.update(changes);
    state.Store().Run("UPDATE users SET attributes = ?, updated = ? WHERE id = ?",
                      {json::Dump(attributes), state.NowMs(), userId});
    return {.data = json::Dump(*DescribeUser(state, userId))};
}

Answer SignUp(ServerState& state, const Json& attributes) {
    const std::string userId = ServerState::NewId();
    state.Store().Run("INSERT INTO users VALUES (?, ?, 0, '{}', '{}')", {userId, state.NowMs()});
    Json first = attributes;
    if (const Json* version = json::Member(attributes, "app_version")) first[kInstallVersion] = *version;
    return UpdateUser(state, userId, first);
}

}  // namespace

void AddAccountRoutes(Router& router, ServerState& state) {
    const auto signUp = [&state](const ServerRequest&, const Json& payload) { return SignUp(state, payload); };
    const auto update = ForKnownUser(state, [&state](const ServerRequest& request, const Json& payload) {
        return UpdateUser(state, request.captures[0], payload);
    });
    router.Add("POST", "/user-api/v2/user/sign-in", Enveloped(Protocol::V1, signUp));
    router.Add("POST", "/user-api/v2/user/login/*", update);
    router.Add("POST", "/user-api/v2/user/*", update);
}

Router::Handler ForKnownUser(ServerState& state, std::function<Answer(const ServerRequest&, const Json&)> endpoint) {
    return Enveloped(Protocol::V1, [&state, endpoint](const ServerRequest& request, const Json& payload) {
        return state.HasUser(request.captures.at(0)) ? endpoint(request, payload) : Answer::UserNotFound();
    });
}

json::Tree DescribeUser(ServerState& state, const std::string& userId) {
    const auto row = state.Store().Run("SELECT attributes, created, updated FROM users WHERE id = ?", {userId}).at(0);
    Json user = Json::parse(row[0]);
    user.update({{"user_id", userId}, {"created_time", row[1]}, {"updated_time", row[2]}, {"ut", "good_user"}});
    return std::make_shared<Json>(Json{{"user", user}, {"remote_config", RemoteConfig(state.Folders(), user)}});
}

}  // namespace nuvora
