// The cloud archive. The service only hands out storage addresses; the content moves as raw text.
#include "base/strings.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/backend/wire.h"
#include "services/userservice/qz_user_service_sdk_editor.h"

namespace nuvora::QZUserService {
namespace {

using Code = QZUserServiceCode;

// Result text for a success that has no service reply to pass on: a save kept on the device, or a
// sync with nothing due.
constexpr const char* kNothingToDo = "OK.";

/// The archive as callers get it.
json::Tree Describe(const std::string& summary = "", const std::string& content = "") {
    // Both members are present even when blank, so a caller can read them without checking that
    // they exist.
    json::Tree archive = json::Make();
    json::SetText(json::AddMember(*archive, "summary"), summary);
    json::SetText(json::AddMember(*archive, "content"), content);
    return archive;
}

// A reply without the address gives an empty url here, not an exception, so the request itself is
// still sent.
HttpRequest CreateDownloadArchiveRequest(const Json& reply) {
    return {.url = wire::ReadText(reply, "archive_url").value_or("")};
}

HttpRequest CreateUploadArchiveRequest(const Json& reply, const std::string& content) {
    return {.url = wire::ReadText(reply, "upload_url").value_or(""), .method = "PUT", .body = content};
}

// Drops both the number and the text of the error; LogAndFail is the variant that passes the text
// on to the caller.
ConnectionMananger::Handler FailPlainly(const Operation& operation) {
    return [operation](int, const std::string&) { operation.Fail(); };
}

// The handler keeps the bare pointer and reads it when the request fails, so `line` must outlive
// the call. String literals do.
ConnectionMananger::Handler LogAndFail(const Operation& operation, const char* line) {
    return [operation, line](int, const std::string& text) {
        Log::Info("{}{}", line, text);
        operation.Fail(text);
    };
}

// The result is put together from two sources: the storage body becomes the content, while summary
// and archive_time are taken from the service's reply.
void DownloadFetched(const Operation& operation, const json::Tree& reply) {
    const auto downloaded = [operation, reply](int, const std::string& content) {
        const json::Tree archive = Describe("", content);
        for (const char* key : {"summary", "archive_time"}) {
            json::SetTree(json::AddMember(*archive, key), json::AddMember(*reply, key));
        }
        operation.Finish(Code::Success, json::Dump(*archive));
    };
    ConnectionMananger::S3Request(operation, CreateDownloadArchiveRequest(*reply), downloaded,
                                  operation.FailWithText());
}

/// The server holds a newer archive. The caller gets it and decides; nothing local changes.
void DownloadNewer(const Operation& operation, const json::Tree& reply) {
    // The caller gets the whole service reply with the content added to it. The code
    // ArchiveBehind, not Success, tells it that its own archive was not accepted.
    const auto downloaded = [operation, reply](int, const std::string& content) {
        json::SetText(json::AddMember(*reply, "content"), content);
        operation.Finish(Code::ArchiveBehind, json::Dump(*reply));
    };
    ConnectionMananger::S3Request(operation, CreateDownloadArchiveRequest(*reply), downloaded, FailPlainly(operation));
}

}  // namespace

// One blank half is enough: a summary of "level 5" with a content of "" counts as no archive at
// all.
bool QZUserServiceSDKEditor::Archive::IsBlank() const { return Trim(summary).empty() || Trim(content).empty(); }

void QZUserServiceSDKEditor::FetchArchive(Callback callback) {
    const Operation operation(this, callback);
    if (!RequireLogin(operation)) return;
    const Archive local = LocalArchive();
    // A complete local archive answers without any request, even when it has not been synced yet.
    // The server is asked only when the device has none.
    if (!local.IsBlank()) return operation.Finish(Code::Success, json::Dump(*Describe(local.summary, local.content)));
    Fetch(operation, Prepare(EndpointConst::kFetchArchive), false);
}

void QZUserServiceSDKEditor::FetchThirdPartyArchive(const std::string& type, const std::string& snsId,
                                                    Callback callback) {
    const Operation operation(this, callback);
    if (!RequireAccount(operation, type, snsId)) return;
    // The last argument lets Fetch report an account that is not linked as a result of its own,
    // not as a failure.
    Fetch(operation, Prepare(EndpointConst::kFetchThirdPartyArchive, {{"type", type}, {"sns_id", snsId}}), true);
}

void QZUserServiceSDKEditor::SaveArchive(const std::string& summary, const std::string& content, Callback callback) {
    const Operation operation(this, callback);
    const Archive archive{summary, content};
    if (!RequireLogin(operation)) return;
    if (archive.IsBlank()) return operation.Refuse(Code::ParamsInvalid, "summary or content is invalid.");

    // Only a device's first archive goes up at once; later ones wait for `SyncArchive`.
    Announce(operation, summary, [this, operation, archive](const std::string& announcement) {
        // Read when the service has answered, not when the save began, so an archive stored in the
        // meantime sends this one down the local path.
        if (LocalArchive().IsBlank()) {
            // The first archive is stored only after the service has confirmed the upload. If any
            // stage fails, the device still has no archive and the next save tries the upload
            // again.
            return Upload(operation, announcement, archive.content, [archive] { StoreLocalArchive(archive, true); });
        }
        // Clearing the synced mark is what makes the next SyncArchive send this content.
        StoreLocalArchive(archive, false);
        operation.Finish(Code::Success, kNothingToDo);
    });
}

void QZUserServiceSDKEditor::SyncArchive(Callback callback) {
    const Operation operation(this, callback);
    if (!RequireLogin(operation)) return;
    const Archive archive = LocalArchive();
    if (archive.IsBlank() || Preferences::GetInt(kSyncedPrefKey) == 1)
        return operation.Finish(Code::Success, kNothingToDo);

    // A save may have overtaken the upload, and then the newer copy is still to be synced.
    const auto markSynced = [archive] { Preferences::SetInt(kSyncedPrefKey, LocalArchive() == archive ? 1 : 0); };
    // The copy taken at the start is used throughout, so the summary announced and the content
    // uploaded belong together. If A is being uploaded while a save stores B, the comparison in
    // markSynced finds B, leaves the mark at 0, and the next sync sends B.
    Announce(operation, archive.summary, [=, this](const std::string& announcement) {
        Upload(operation, announcement, archive.content, markSynced);
    });
}

QZUserServiceSDKEditor::Archive QZUserServiceSDKEditor::LocalArchive() {
    return {Preferences::GetString(kSummaryPrefKey), Preferences::GetString(kContentPrefKey)};
}

// The mark is rewritten with each archive, so one left by an earlier sync can't vouch for newer
// content.
void QZUserServiceSDKEditor::StoreLocalArchive(const Archive& archive, bool synced) {
    Preferences::SetString(kSummaryPrefKey, archive.summary);
    Preferences::SetString(kContentPrefKey, archive.content);
    Preferences::SetInt(kSyncedPrefKey, synced ? 1 : 0);
}

void QZUserServiceSDKEditor::Fetch(const Operation& operation, const HttpRequest& request, bool byOutsideAccount) {
    const auto answered = [operation, byOutsideAccount](int number, const std::string& data) {
        const Code code{number};
        if (code == Code::Success) return DownloadFetched(operation, json::Parse(data));
        // Having no archive is a normal answer: the operation succeeds with an empty summary and
        // content.
        if (code == Code::UserNoArchive || code == Code::UserEmptyArchive) {
            return operation.Finish(Code::Success, json::Dump(*Describe()));
        }
        // Not being linked is an expected answer only when the lookup went by an outside account;
        // for the user's own archive it is a failure.
        if (code != Code::ThirdPartyAccountNotLinked || !byOutsideAccount) return operation.Fail();
        operation.Finish(code, json::Dump(*Describe()));
    };
    ConnectionMananger::NewRequest(operation, request, answered, FailPlainly(operation));
}

void QZUserServiceSDKEditor::Announce(const Operation& operation, const std::string& summary, Step onAccepted) {
    const auto answered = [operation, onAccepted](int code, const std::string& data) {
        // This branch ends the operation itself, so `onAccepted` never runs and neither an upload
        // nor a local store follows.
        if (Code{code} == Code::ArchiveBehind) return DownloadNewer(operation, json::Parse(data));
        if (Code{code} != Code::Success) return operation.Fail();
        Log::Info("pre archive succeed.{}", wire::MaskSecrets(data));
        onAccepted(data);
    };
    ConnectionMananger::NewRequest(operation, Prepare(EndpointConst::kPreArchive, TextMembers{{"summary", summary}}),
                                   answered, operation.FailWithText());
}

// Runs in two stages after the announcement: the content goes to the storage address, then the
// service is told the archive_id. `onPosted` runs only if both succeed, so callers can change
// local state in it.
void QZUserServiceSDKEditor::Upload(const Operation& operation, const std::string& announcement,
                                    const std::string& content, Action onPosted) {
    const json::Tree reply = json::Parse(announcement);
    const auto posted = [operation, onPosted](int code, const std::string& data) {
        if (Code{code} != Code::Success) return operation.Fail();
        Log::Info("post archive succeed.{}", wire::MaskSecrets(data));
        // Must come before Finish, so that the preferences are already up to date when the
        // operation reports success.
        onPosted();
        operation.Finish(Code::Success, data);
    };
    const auto uploaded = [this, operation, reply, posted](int, const std::string& text) {
        Log::Info("upload archive succeed.{}", text);
        // The id comes from the same announcement as the upload address, which ties the
        // confirmation to the content just stored.
        const TextMembers payload{{"archive_id", wire::ReadText(*reply, "archive_id")}};
        ConnectionMananger::NewRequest(operation, Prepare(EndpointConst::kPostArchive, payload), posted,
                                       LogAndFail(operation, "post archive failed."));
    };
    ConnectionMananger::S3Request(operation, CreateUploadArchiveRequest(*reply, content), uploaded,
                                  LogAndFail(operation, "upload archive failed."));
}

}  // namespace nuvora::QZUserService
