// Where a launch keeps what it writes. Each test is a process of its own, so the environment is the test's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "drive/script.h"
#include "drive/session.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A home of the test's own, with each XDG folder below it.
fs::path FreshHome() {
    fs::path home = MakeTemporaryFolder();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    return home;
}

void PlayOnce(const fs::path& dataDir) {
    Session session({.dataDir = dataDir});
    session.Launch();
    session.FinishLoading();
    session.Quit();
}

TEST(Folders, AnInstallKeepsTheSaveWithItsDataAndTheLogWithItsState) {
    const fs::path home = FreshHome();
    // From a version that logged beside the save: it is left as it was.
    Files::Write(home / "data/nuvora/nuvora.log", "an old line\n");

    PlayOnce("");
    EXPECT_TRUE(fs::exists(home / "data/nuvora/preferences.db"));
    EXPECT_THAT(Files::Read(home / "state/nuvora/nuvora.log").value_or(""), HasSubstr("[info]"));
    EXPECT_EQ(Files::Read(home / "data/nuvora/nuvora.log"), "an old line\n");
    EXPECT_FALSE(fs::exists(home / "state/nuvora/preferences.db"));
}

TEST(Folders, AFolderAskedForKeepsTheSaveAndTheLogAlike) {
    const fs::path home = FreshHome();
    PlayOnce(home / "mine");
    EXPECT_TRUE(fs::exists(home / "mine/preferences.db"));
    EXPECT_THAT(Files::Read(home / "mine/nuvora.log").value_or(""), HasSubstr("[info]"));
    EXPECT_FALSE(fs::exists(home / "state"));
    EXPECT_FALSE(fs::exists(home / "data"));
}

TEST(Folders, AStateFolderThatIsNotAbsoluteGivesWayToTheDefault) {
    const fs::path home = FreshHome();
    for (const char* given : {"", "relative/state", "~/state"}) {
        setenv("XDG_STATE_HOME", given, 1);
        EXPECT_EQ(DataFolder::DefaultState(), home / ".local/state/nuvora") << given;
    }
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(DataFolder::DefaultState(), home / ".local/state/nuvora");
    setenv("XDG_STATE_HOME", "/elsewhere", 1);
    EXPECT_EQ(DataFolder::DefaultState(), fs::path("/elsewhere/nuvora"));
}

}  // namespace
}  // namespace nuvora
