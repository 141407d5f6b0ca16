// Content updates on the local server.

#include "app/application.h"
#include "base/strings.h"
#include "board/data/game_data_controller.h"
#include "drive/command.h"
#include "engine/assets/bundle.h"
#include "packer/bundle_writer.h"
#include "platform/app_info.h"
#include "publish/publish_bundles.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

// Copies all entries into memory, so that the caller can change them and write the same file
// again.
BundleEntries ReadBundle(const fs::path& file) {
    const auto bundle = Bundle::Open(file);
    if (!bundle) throw std::runtime_error("no bundle " + file.filename().string());
    bundle->Close();  // or the game would find its assets there
    BundleEntries entries;
    for (const std::string& entry : bundle->Entries()) entries[entry] = bundle->Read(entry);
    return entries;
}

void ChangeEntry(BundleEntries& entries, const Outline& line) {
    // Without `like` the entry is changed in place. With it, the text of the `like` entry is the
    // source and the result is stored under the line's own name.
    const auto source = entries.find(line.Get("like", line.Word(1)));
    if (source == entries.end()) line.Fail("no such entry");
    const std::string changed = ReplaceAll(source->second, line.Get<std::string>("from"), line.Get<std::string>("to"));
    // `std::exchange` stores the new text and hands back the old one for the comparison. A new
    // name has an empty old text, so the copy itself counts as a change.
    if (std::exchange(entries[line.Word(1)], changed) == changed) line.Fail("this changes nothing");
}

const Command kPublish("publish", [](Session& session, const Outline& line) {
    const fs::path& home = session.Options().dataDir;
    const fs::path packed = home / "changed-content";
    // Copied only the first time, so later `publish` lines build on the earlier changes. The edits
    // go to this copy.
    if (!fs::exists(packed)) fs::copy(Application::ContentFolder(), packed);
    // For `publish a/b.json` the bundle is `a`, while the entry keeps the whole name `a/b.json`.
    const fs::path file = packed / Split(line.Word(1), '/').front();
    BundleEntries entries = ReadBundle(file);
    ChangeEntry(entries, line);
    WriteBundle(file, entries);
    PublishBundles(packed, Application::ContentFolder(), home / "server" / "bundles" / AppInfo::Version());
});

const Probe kLevelFile("level-file", [] {
    const LevelPtr& level = GameDataController::Instance().CurrentLevel();
    // Empty while no level is loaded.
    return level ? level->level_name : "";
});

}  // namespace
}  // namespace nuvora
