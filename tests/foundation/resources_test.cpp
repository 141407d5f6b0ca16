/*
 * Plays through bundle updates against a local server, and checks loading, unloading and reading
 * of bundles without one. The update tests share a pattern: publish content that differs from the
 * shipped one, launch, let the transfers finish, then see which text the loaders return and which
 * bundles were fetched. Publishing must come before the launch that should notice it. The bundle
 * tests use only the shipped content and files they pack themselves.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "foundation/packed_content_test.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/asset_bundle_util.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "platform/wall_clock.h"
#include "publish/publish_bundles.h"
#include "standins/logger_stand_in.h"
#include "standins/server/local_server.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The two entries belong to separate bundles, configs and levels, so a test can change one text
// and leave the other bundle as shipped.
BundleEntries Content(const std::string& table, const std::string& level) {
    return {{"configs/Table.csv", table}, {"levels/First.json", level}};
}

/// Runs launches against the local server, over real HTTP.
class UpdateTest : public PackedContentTest {
public:
    // The members are already initialized here, so the server exists before content is shipped.
    // The version must match the last part of _published.
    UpdateTest() {
        Settings::Set("app.version", "1.0.0");
        Network::OverrideReachable(true);
        Ship(Content("old table", "old level"));
        Http::SetInterceptor([this](const HttpRequest& request) {
            // The version list is a .json file and is asked for again at later launches; leaving
            // it out lets the tests expect an empty list when no bundle was fetched.
            if (!request.url.ends_with(".json")) _fetched.push_back(fs::path(request.url).filename());
            return std::nullopt;
        });
    }
    // The interceptor holds this and writes to _fetched, so HTTP is shut down while the members
    // still exist.
    ~UpdateTest() override { Http::Shutdown(); }

protected:
    // Compares with the shipped folder and returns the records of the bundles that differ.
    // Publishing the shipped texts again therefore withdraws an earlier update.
    std::vector<AssetBundleBuildRecord> Publish(const std::string& table, const std::string& level) {
        return PublishBundles(PackInto("changed", Content(table, level)), Assets::Folder(), _published);
    }

    // Stands for one start of the game. From the second call on it first releases the bundles and
    // destroys the old manager, so that content comes from disk and not from the previous run. A
    // failed update must still let the launch complete.
    void Launch(bool isNew = false) {
        if (_manager) {
            for (const char* name : {"configs", "levels"}) ResourceLoadHelper::Release(name);
            DestroyNow(_manager);
        }
        // From here on the list tells of this launch alone.
        _fetched.clear();
        _manager = Build("node Resources\n  ResourceManager resourceMode=Updatable");
        ResourceManager::Instance().Init(isNew);
        Table();  // as the translations are, before the list is in
        ResourceManager::Instance().FetchRemoteVersionInfo(_address);
        Settle();
        ASSERT_TRUE(ResourceManager::Instance().CompleteLaunchResources());
    }

    // One round is not enough: the version list, once received, leads to transfers of bundles, so
    // it goes on until nothing is busy.
    static void Settle() {
        while (Http::IsBusy()) {
            Http::WaitForTransfers();
            Http::Poll();
        }
    }

    static std::string Table() { return ResourceLoadHelper::LoadCsv("Table")->text; }
    static std::string Level() { return ResourceLoadHelper::LoadLevel("First")->text; }

    // Looks only at the top level of the data folder, where downloaded bundles are stored. The
    // stem drops an extension, so a name is matched with or without one.
    static std::vector<std::string> TemporaryFiles() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(DataFolder::Path())) {
            if (entry.path().stem().string().ends_with("_temp")) names.push_back(entry.path());
        }
        return names;
    }

    fs::path _published = DataFolder::Path() / "server/bundles/1.0.0";
    LocalServer _server{{.shipped = SourceDir() / "content/server", .home = DataFolder::Path() / "server"}};
    // Uses _server, so it must stay declared after it. Tests overwrite it to launch against
    // another address.
    std::string _address = _server.Origin() + "/bundles";
    std::vector<std::string> _fetched;
    Ref<Node> _manager;
};

TEST_F(UpdateTest, AChangedBundleIsUsedInThatLaunchAndNeverFetchedAgain) {
    const auto changed = Publish("new table", "old level");
    ASSERT_EQ(changed.size(), 1u);
    Launch(true);
    EXPECT_EQ(Bundle::AllOpen().front()->Name(), changed[0].FileName());
    EXPECT_EQ(Table(), "new table");
    EXPECT_THAT(_fetched, ElementsAre(changed[0].FileName()));

    // Neither a plain launch nor one flagged as new may fetch the bundle again.
    for (const bool afterAppUpdate : {false, true}) {
        Launch(afterAppUpdate);
        EXPECT_EQ(Table(), "new table");
        EXPECT_THAT(_fetched, IsEmpty());
    }
    _server.SetDown(true);
    Launch();
    EXPECT_EQ(Table(), "new table");
}

TEST_F(UpdateTest, AWithdrawnUpdateOrALostFileLeadsBackToTheBuiltInCopy) {
    const auto changed = Publish("new table", "old level");
    Launch(true);
    // The same texts as shipped, so the launch returns to the built-in copy, for which nothing
    // needs fetching.
    Publish("old table", "old level");
    Launch();
    EXPECT_EQ(Table(), "old table");
    EXPECT_THAT(_fetched, IsEmpty());

    Publish("new table", "old level");
    Launch();
    // The name from the first publishing still fits, as the content is the same. With the server
    // down the file can't be fetched again.
    fs::remove(DataFolder::Path() / changed[0].FileName());
    _server.SetDown(true);
    Launch();
    EXPECT_EQ(Table(), "old table");
    EXPECT_TRUE(Logged("cur bundle info is invalid!"));
}

TEST_F(UpdateTest, EveryFailureSettlesWithTheBuiltInContentAndNoTemporaryFile) {
    const fs::path bundle = _published / Publish("new table", "old level")[0].FileName();
    // The failures pile up, as none is undone, so their order matters: each strikes at the same
    // step of the update or an earlier one. The bundle is damaged, then removed, then the list is
    // spoiled, and at last the server is not reached at all. In reverse order the first would hide
    // the rest.
    const std::pair<const char*, Action> failures[] = {
        {"corrupted", [&] { Files::Append(bundle, "x"); }},
        {"404", [&] { fs::remove(bundle); }},
        {"unreadable list", [&] { Files::Write(_published / ResourceManager::RemoteVersionListFileName, "<html>"); }},
        {"dead server", [&] { _address = "http://127.0.0.1:1/bundles"; }},
        {"bad address", [&] { _address = "not an address"; }}};
    for (const auto& [name, arrange] : failures) {
        SCOPED_TRACE(name);
        arrange();
        Launch(true);
        EXPECT_EQ(Table(), "old table");
        EXPECT_THAT(TemporaryFiles(), IsEmpty());
    }
    EXPECT_TRUE(Logged("is different from"));
    EXPECT_TRUE(Logged("version list can't be read"));
}

TEST_F(UpdateTest, InGameBundlesDoNotHoldTheLaunchAndSwitchAtALevelStart) {
    Publish("old table", "new level");
    Launch(true);
    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_THAT(_fetched, IsEmpty());
    resources.DownloadInGameBundles();
    EXPECT_FALSE(resources.CheckInGameDownloadAllComplete());
    Settle();
    // The finished download alone changes nothing. The check on the next line makes the switch and
    // returns true once; asked again, it returns false.
    EXPECT_EQ(Level(), "old level");
    EXPECT_TRUE(resources.CheckInGameDownloadAllComplete());
    EXPECT_EQ(Level(), "new level");
    EXPECT_FALSE(resources.CheckInGameDownloadAllComplete());
}

TEST_F(UpdateTest, ADownloadOverWhichTheClockIsSetDecadesAheadReportsTheLongestSpan) {
    const auto logger = std::make_shared<LoggerStandIn>();
    Host::Provide<LoggerLibrary>(logger);
    Publish("old table", "new level");
    Launch(true);
    ResourceManager::Instance().DownloadInGameBundles();
    // 30,000 days are 2,592,000,000 seconds, more than the 2,147,483,647 that the event reports.
    // The factor is a double, because the product would overflow an int. The clock moves after the
    // download has begun and before it ends.
    WallClock::Advance(30'000.0 * 24 * 60 * 60);
    Settle();
    std::vector<std::string> ends;
    for (const Journal::Entry& entry : logger->Events().Entries())
        if (entry.name == "end_update_resource") ends.push_back(entry.data);
    EXPECT_THAT(ends, ElementsAre(testing::HasSubstr(R"("duration":2147483647)")));
}

TEST_F(UpdateTest, UnsafeRecordsAreSkippedAndAnOnDemandOneWaitsToBeAsked) {
    AssetBundleBuildRecord onDemand = Publish("new table", "old level")[0];
    AssetBundleBuildRecord badName = onDemand;
    AssetBundleBuildRecord badHash = onDemand;
    badName.AssetBundleName = "../configs";
    // Replaces four characters with four, so the hash keeps its length and only its characters are
    // wrong.
    badHash.Hash.replace(0, 4, "/../");
    // Set after the copies were made, so the two bad records keep their original timing and are
    // not skipped merely for being on demand.
    onDemand.downloadTiming = AssetBundleDownloadTiming::OnDemand;
    Files::Write(_published / ResourceManager::RemoteVersionListFileName,
                 ToJsonText(AssetBundleBuildInfo{1, {badName, badHash, onDemand}}));
    Launch(true);
    EXPECT_THAT(_fetched, IsEmpty());
    EXPECT_TRUE(Logged("bad name or hash"));

    EXPECT_FALSE(ResourceManager::Instance().CheckOnDemandDownloadBundleComplete("configs"));
    ResourceManager::Instance().DownloadBundleOnDemand("configs");
    Settle();
    EXPECT_TRUE(ResourceManager::Instance().CheckOnDemandDownloadBundleComplete("configs"));
    EXPECT_EQ(Table(), "new table");
}

class BundleTest : public PackedContentTest {
protected:
    BundleTest() { Ship(Content("table", "level")); }

    static std::vector<std::string> OpenBundles() {
        std::vector<std::string> names;
        for (const auto& bundle : Bundle::AllOpen()) names.push_back(bundle->Name());
        // Comes from the bundle setting that PackInto adds to any content, and would otherwise
        // blur the lists the tests compare.
        std::erase(names, "resources");
        return names;
    }
};

// Opening gameeditor brings game with it. In the second half game is also requested directly, and
// so outlives gameeditor.
TEST_F(BundleTest, ADependencyClosesWithItsLastUserUnlessItWasAskedForItself) {
    AssetBundleManager::LoadAssetBundle("gameeditor", true);
    EXPECT_THAT(OpenBundles(), UnorderedElementsAre("gameeditor", "game"));
    AssetBundleManager::UnloadAssetBundle("gameeditor");
    EXPECT_THAT(OpenBundles(), IsEmpty());

    AssetBundleManager::LoadAssetBundle("gameeditor", true);
    AssetBundleManager::LoadAssetBundle("game", true);
    AssetBundleManager::UnloadAssetBundle("gameeditor");
    EXPECT_THAT(OpenBundles(), ElementsAre("game"));
}

TEST_F(BundleTest, AnAsynchronousLoadEndsInALaterFrameOrWhenSomeoneNeedsIt) {
    std::vector<std::string> loaded;
    const auto note = [&](const AssetBundleManager::BundlePtr& bundle) { loaded.push_back(bundle->Name()); };
    const auto table = AssetKey::Of<TextAsset>(ResourceLoadHelper::PathOf("Configs", "Table", ".csv"));
    AssetBundleManager::LoadAssetBundleAsync("gameeditor", note);
    AssetBundleManager::LoadAssetBundleAsync("configs", note);
    AssetBundleManager::GetAssetAsync(table, "configs",
                                      [&](const Asset<void>& asset) { loaded.push_back(asset ? "table" : "nothing"); });
    EXPECT_THAT(OpenBundles(), IsEmpty());

    // Needing the asset at once finishes the pending work on configs, callbacks included, before
    // this returns. The load of gameeditor, though requested first, still waits for a frame.
    const Asset<void> asset = AssetBundleManager::GetAsset(table, "configs", true);
    EXPECT_THAT(loaded, ElementsAre("configs", "table"));
    RunFrames();
    EXPECT_THAT(loaded, ElementsAre("configs", "table", "gameeditor"));

    EXPECT_EQ(AssetBundleManager::GetAsset(table, "configs", true), asset);
    AssetBundleManager::UnloadLoadedAsset("configs", table);
    // The old asset is still held here, so a new one can't have the same address and the
    // comparison is meaningful.
    EXPECT_NE(AssetBundleManager::GetAsset(table, "configs", true), asset);
}

TEST_F(BundleTest, OneEntryIsReadWithoutOpeningItsBundle) {
    const fs::path file = PackInto("apart", {{"game/Sprites/A.png", "bytes"}}) / "game";
    const int changes = Bundle::OpenedOrClosed();
    EXPECT_EQ(Bundle::ReadOne(file, "game/Sprites/A.png"), "bytes");
    // A missing entry and a missing file both give an empty text, so the result does not tell them
    // from an empty entry.
    EXPECT_EQ(Bundle::ReadOne(file, "game/Sprites/B.png"), "");
    EXPECT_EQ(Bundle::ReadOne(file.parent_path() / "none", "game/Sprites/A.png"), "");
    EXPECT_EQ(Bundle::OpenedOrClosed(), changes);
}

// The index read ahead is taken by the next opening of the file, but not once the file has been written anew.
TEST_F(BundleTest, ABundleOpenedAheadIsTheFileAsItIsWhenOpened) {
    const fs::path file = PackInto("ahead", {{"game/Sprites/A.png", "bytes"}}) / "game";
    Bundle::OpenAhead(file);
    const std::shared_ptr<Bundle> first = Bundle::Open(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Read("game/Sprites/A.png"), "bytes");
    first->Close();

    Bundle::OpenAhead(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // for the index to be read before the file changes
    // Both the length of A and the set of entries change, so an index left from the earlier file
    // would show up in the checks below.
    PackInto("ahead", {{"game/Sprites/A.png", "other bytes"}, {"game/Sprites/B.png", "more"}});
    const std::shared_ptr<Bundle> second = Bundle::Open(file);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Read("game/Sprites/A.png"), "other bytes");
    EXPECT_TRUE(second->Has("game/Sprites/B.png"));
    second->Close();
}

// Missing content gives null and a log line, whether the entry or its whole folder is absent. A
// path without a folder names no bundle and throws instead.
TEST_F(BundleTest, WhatIsMissingIsLoggedAndComesBackNull) {
    ResourceManager::Instance().Init(true);
    EXPECT_FALSE(ResourceLoadHelper::LoadCsv("Absent"));
    EXPECT_TRUE(Logged("error: Null Asset!"));
    EXPECT_FALSE(ResourceLoadHelper::Load<TextAsset>("nowhere/Table.csv"));
    EXPECT_TRUE(Logged("nowhere/Table.csv not exist!"));
    EXPECT_THROW(ResourceLoadHelper::Load<TextAsset>("Table.csv"), std::invalid_argument);
}

TEST_F(BundleTest, ALevelIsHeldByNoOneButItsReader) {
    ResourceManager::Instance().Init(true);
    const Asset<TextAsset> level = ResourceLoadHelper::LoadLevel("First");
    ASSERT_TRUE(level);
    // A count of one means that no cache keeps the level, so its memory is freed when the reader
    // lets go.
    EXPECT_EQ(level.use_count(), 1);
    EXPECT_EQ(ResourceLoadHelper::LoadLevel("First")->text, "level");
}

TEST_F(BundleTest, CopyingAFolderLeavesOutItsSideFiles) {
    const fs::path root = DataFolder::Path();
    for (const char* name : {"from/deep/bundle", "from/deep/bundle.meta", "from/list.manifest"})
        Files::Write(root / name, "");
    AssetBundleUtil::CopyFolder(root / "from", root / "to");
    EXPECT_THAT(SourceFiles(root / "to"), ElementsAre(root / "to/deep/bundle"));
    EXPECT_EQ(AssetBundleUtil::GetFileHash(root / "to/deep/bundle"), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace nuvora
