/*
 * Stores one posted archive per user and the links from outside accounts to users. The user routes
 * build a Call from the path and the decrypted payload and run one of its methods, while the two
 * storage routes move raw content without an envelope. The rows of the archives table carry the
 * progress of an upload: content is NULL until the PUT, and posted is NULL until Post. The queries
 * rely on these two columns to tell what may be read, written or replaced.
 */
#include "standins/server/archives.h"

#include "base/strings.h"
#include "standins/server/accounts.h"
#include "standins/server/server_state.h"

namespace nuvora {
namespace {

// These codes travel inside the envelope, and the HTTP status of such a reply is still 200.
constexpr int kNotLinked = 20100;
constexpr int kAlreadyLinked = 20201;
constexpr int kArchiveBehind = 40401;
constexpr int kNoArchive = 40404;

struct Archive {
    std::string archive_url;
    std::string summary;
    int64_t archive_time = 0;
    NV_RECORD(Archive, archive_url, summary, archive_time)
};

struct Upload {
    std::string upload_url;
    std::string archive_id;
    NV_RECORD(Upload, upload_url, archive_id)
};

/// The members that the requests of this area may carry.
struct Parameters {
    std::string summary;
    std::string archive_id;
    std::string type;
    std::string sns_id;
    NV_RECORD(Parameters, summary, archive_id, type, sns_id)
};

/// One request of a known user. An archive is announced, uploaded under its unguessable id, and
/// then posted; only then does it replace the user's earlier one.
struct Call {
    // Both references are borrowed, so a Call must not outlive the request that it serves.
    ServerState& state;
    const ServerRequest& request;
    Parameters parameters;

    // ForKnownUser has already found this id in the users table when an endpoint runs.
    const std::string& User() const { return request.captures[0]; }
    // The address is built from the caller's own Host header, so it leads back by the way the
    // caller came, whatever port the server got.
    std::string StorageUrl(const std::string& id) const {
        return "http://" + request.Header("Host") + "/storage/" + id;
    }

    std::optional<Archive> ArchiveOf(const std::string& userId) const {
        // Only posted rows count, so an upload that was announced but not finished stays
        // invisible, and the earlier archive is still served meanwhile.
        const auto rows =
            state.Store().Run("SELECT id, summary, posted FROM archives WHERE user = ? AND posted NOT NULL", {userId});
        if (rows.empty()) return std::nullopt;
        return Archive{StorageUrl(rows[0][0]), rows[0][1], std::stoll(rows[0][2])};
    }

    std::optional<std::string> LinkedUser() const {
        const auto rows = state.Store().Run("SELECT user FROM links WHERE type = ? AND sns_id = ?",
                                            {parameters.type, parameters.sns_id});
        return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
    }

    Answer FetchOf(const std::string& userId) const {
        const auto archive = ArchiveOf(userId);
        return archive ? Answer{.data = ToJsonText(*archive)} : Answer::Refuse(kNoArchive, "no archive");
    }

    Answer Fetch() const { return FetchOf(User()); }

    Answer FetchLinked() const {
        const auto owner = LinkedUser();
        return owner ? FetchOf(*owner) : Answer::Refuse(kNotLinked, "account not linked");
    }

    /// A summary that is a whole number counts as progress, which never goes back.
    Answer Announce() const {
        // With "12" stored, "10" is refused, while "12" and "15" pass. A new summary that is no
        // number skips the check. A stored one that is no number parses to an empty optional,
        // which compares below every value and so refuses nothing.
        const auto stored = ArchiveOf(User());
        const auto progress = ParseInt64(parameters.summary);
        if (stored && progress && ParseInt64(stored->summary) > progress) {
            // The stored archive goes along with the refusal, so the caller can fetch the one that
            // is ahead.
            return {kArchiveBehind, ToJsonText(*stored), "archive behind"};
        }
        const std::string id = ServerState::NewId();
        // The two NULLs are content and posted: the row waits for PutContent, then for Post.
        state.Store().Run("INSERT INTO archives VALUES (?, ?, ?, NULL, NULL)", {id, User(), parameters.summary});
        return {.data = ToJsonText(Upload{StorageUrl(id), id})};
    }

    Answer Post() const {
        // The row must belong to this user and have content. An unknown id, another user's id and
        // a missing upload all match nothing and get the same refusal.
        const auto posted = state.Store().Run(
            "UPDATE archives SET posted = ? WHERE id = ? AND user = ? AND content NOT NULL RETURNING rowid",
            {state.NowMs(), parameters.archive_id, User()});
        if (posted.empty()) return Answer::Refuse(kNoArchive, "nothing was uploaded");
        // Older rows go only after the new one is posted, so a failed upload costs the user
        // nothing. If rows 5, 7 and 9 exist and 7 is posted, 5 is deleted, posted or not, and 9
        // may still be completed.
        state.Store().Run("DELETE FROM archives WHERE user = ? AND rowid < ?",
                          {User(), int64_t{std::stoll(posted[0][0])}});
        return {};
    }

    Answer Link() const {
        // An existing link is left as it is, so the first user to link an account keeps it.
        // Reading the owner back then tells the cases apart: the same user succeeds, even when
        // repeating the call, and another user gets the conflict below.
        state.Store().Run("INSERT OR IGNORE INTO links VALUES (?, ?, ?)", {parameters.type, parameters.sns_id, User()});
        const std::string owner = LinkedUser().value();
        if (owner == User()) return {};
        const json::Tree reply = DescribeUser(state, owner);
        // An owner without an archive yields an empty record with time 0, so the member "archive"
        // is there in either case.
        ToJson(json::AddMember(*reply, "archive"), ArchiveOf(owner).value_or(Archive()));
        return {kAlreadyLinked, json::Dump(*reply), "account already linked"};
    }
};

ServerReply PutContent(ServerState& state, const ServerRequest& request) {
    // Content may be sent again until the archive is posted; from then on it is fixed. An unknown
    // id and a posted one get the same 403.
    const auto rows = state.Store().Run("UPDATE archives SET content = ? WHERE id = ? AND posted IS NULL RETURNING id",
                                        {request.body, request.captures[0]});
    return rows.empty() ? ServerReply{403, "no such upload", "text/plain"} : ServerReply{200, "", "text/plain"};
}

ServerReply GetContent(ServerState& state, const ServerRequest& request) {
    const auto rows =
        state.Store().Run("SELECT content FROM archives WHERE id = ? AND posted NOT NULL", {request.captures[0]});
    return rows.empty() ? ServerReply{404, "no such archive", "text/plain"}
                        : ServerReply{200, rows[0][0], "text/plain"};
}

}  // namespace

void AddArchiveRoutes(Router& router, ServerState& state) {
    // Takes a pointer to a method of Call, so that each endpoint shares the user check, the
    // envelope and the reading of the parameters. A new Call is made for each request, and nothing
    // carries over between requests but the state.
    const auto route = [&state](Answer (Call::*endpoint)() const) {
        return ForKnownUser(state, [&state, endpoint](const ServerRequest& request, const Json& payload) {
            Call call{state, request, {}};
            FromJson(payload, call.parameters);
            return (call.*endpoint)();
        });
    };
    router.Add("POST", "/user-api/user/*/sdk/sns", route(&Call::Link));
    router.Add("POST", "/user-api/user/*/sdk/archive", route(&Call::Announce));
    router.Add("POST", "/user-api/user/*/sdk/archive_status", route(&Call::Post));
    router.Add("GET", "/user-api/user/*/sdk/archive", route(&Call::Fetch));
    router.Add("POST", "/user-api/user/*/sdk/sns-archive", route(&Call::FetchLinked));
    router.Add("PUT", "/storage/*", std::bind_front(PutContent, std::ref(state)));
    router.Add("GET", "/storage/*", std::bind_front(GetContent, std::ref(state)));
}

}  // namespace nuvora
