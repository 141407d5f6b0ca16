/*
 * Checks that saved values come back exactly, that a frame's saves are written together at its
 * end, and that stored data outlives a killed process. SaveDataHelper holds its files in memory
 * and stores each in Preferences as one JSON text, so clearing Files() makes the next Load read
 * the stored text.
 */
#include <csignal>

#include "board/world/game_action_center.h"
#include "foundation/core/save_data_helper.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using SaveTest = EngineTest;

struct Wallet {
    int64_t coins = 0;
    std::shared_ptr<std::vector<int>> tools;
    int lives = 5;
    NV_RECORD(Wallet, coins, tools, lives)
};

TEST_F(SaveTest, SaveTakesAnExactSnapshotAndAnOlderRecordGetsDefaults) {
    // 2^60 + 1 needs 61 significant bits and a double holds 53, so a trip through a double would
    // lose the 1.
    constexpr int64_t kBeyondDouble = (int64_t{1} << 60) + 1;
    const Wallet wallet{kBeyondDouble, std::make_shared<std::vector<int>>(1, 7)};
    SaveDataHelper::Save("Wallet", wallet);
    // The vector is shared, so {7} below holds only if Save took its contents and not the pointer.
    wallet.tools->clear();
    SaveDataHelper::StoreData();
    SaveDataHelper::Files().clear();
    EXPECT_EQ(SaveDataHelper::Load<Wallet>("Wallet").coins, kBeyondDouble);
    EXPECT_EQ(*SaveDataHelper::Load<Wallet>("Wallet").tools, std::vector{7});

    SaveDataHelper::ReplaceData(R"({"Wallet": {"coins": 3}})");
    EXPECT_EQ(SaveDataHelper::Load<Wallet>("Wallet").lives, 5);
    EXPECT_EQ(SaveDataHelper::Load("Absent", 9), 9);
    EXPECT_FALSE(SaveDataHelper::KeyExists("Absent"));
}

TEST_F(SaveTest, AFramesSavesAreOneWriteAtItsEndUnlessOneIsUrgent) {
    int writes = 0;
    GameActionCenter::Instance().OnGameDataSaved.Add(nullptr, [&] { ++writes; });
    // Odd numbers go to Activity and even ones to default, which leaves 9 and 8.
    for (int i = 0; i < 10; ++i) SaveDataHelper::Save("Count", i, true, i % 2 ? "Activity" : "default");
    EXPECT_FALSE(Preferences::HasKey("default"));
    RunFrames(3);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Preferences::GetString("Activity"), R"({"Count":9})");

    SaveDataHelper::Delete("Count");
    // After a whole frame the stored default still has 8; the urgent save below is what writes out
    // both cleared files.
    SaveDataHelper::ClearAllData();
    RunFrames();
    EXPECT_EQ(Preferences::GetString("default"), R"({"Count":8})");
    SaveDataHelper::Save("Name", "Ada", true, "default", false);
    EXPECT_EQ(Preferences::GetString("default"), R"({"Name":"Ada"})");
    EXPECT_EQ(Preferences::GetString("Activity"), "{}");
}

TEST_F(SaveTest, AValueSavedInOneFrameSurvivesAKillInTheNext) {
    const auto file = DataFolder::Path() / "preferences.db";
    const auto saveAndDie = [&] {
        Preferences::Open(file);
        SaveDataHelper::Save("Level", 14);
        RunFrames();
        SaveDataHelper::Save("Level", 15);
        // SIGKILL can't be caught, so nothing gets to store 15 on the way out. This runs in the
        // child process of EXPECT_EXIT, and the parent then opens the same file.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    Preferences::Open(file);
    EXPECT_EQ(SaveDataHelper::Load("Level", 0), 14);
    Preferences::Close();
}

TEST_F(SaveTest, AnUnreadableFileIsKeptAsideEachTime) {
    // The first text is cut short; the second is valid JSON but no object.
    for (const char* damaged : {"{\"Level\": 1", "[2]"}) {
        Preferences::SetString("default", damaged);
        SaveDataHelper::Files().clear();
        EXPECT_EQ(SaveDataHelper::Load("Level", -1), -1);
    }
    EXPECT_TRUE(Logged("can't be read"));
    EXPECT_EQ(Preferences::GetString("default.unreadable.1"), "{\"Level\": 1");
    EXPECT_EQ(Preferences::GetString("default.unreadable.2"), "[2]");
}

}  // namespace
}  // namespace nuvora
