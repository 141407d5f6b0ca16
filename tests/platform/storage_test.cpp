/*
 * Exercises the platform layer against real files and processes: saved preferences, the lock on
 * the data folder, layered settings and the starting of outside programs. Files go below
 * DataFolder::Path() by way of Scratch. Preferences, Settings, Log and Launcher are used through
 * static calls, so a test sets the state it needs, by opening a store or setting a starter, before
 * it checks anything.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

fs::path Scratch(const std::string& name) { return DataFolder::Path() / name; }

TEST(Preferences, KeepWhatWasSavedAndNothingElse) {
    // The length is given because the text holds a NUL: built from the bare literal, the string
    // would end after three characters instead of five.
    const std::string awkward("a'b\0c", 5);
    Preferences::Open(Scratch("p.db"));
    Preferences::SetString("text'; --", awkward);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // The key is already in the file from Save, so this delete has to reach the file through
    // SaveNewChanges. The key set after that is never saved, and opening the file again must lose
    // it.
    Preferences::DeleteKey("gone");
    Preferences::SaveNewChanges();
    Preferences::SetInt("unsaved", 1);

    Preferences::Open(Scratch("p.db"));
    EXPECT_EQ(Preferences::GetString("text'; --"), awkward);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    // Reading a float key as an int gives the caller's default and does not convert the value.
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, KeepEachDamagedFileAside) {
    Log::MuteConsole();
    for (const char* aside : {"p.db.damaged", "p.db.damaged-2"}) {
        // Each round's garbage ends in the name it should be set aside under, so the two copies
        // can be told apart. The second damaged file must take a new name and leave the first copy
        // as it was.
        const std::string garbage = std::string(4096, 'x') + aside;
        Files::Write(Scratch("p.db"), garbage);
        Preferences::Open(Scratch("p.db"));
        Preferences::SetInt("coins", 5);
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();
        EXPECT_EQ(Files::Read(Scratch(aside)), garbage);
    }
    EXPECT_TRUE(Files::Read(Scratch("p.db.damaged"))->ends_with("damaged"));
}

TEST(Preferences, SurviveAFullDiskAndCatchUpLater) {
    Log::MuteConsole();
    int errors = 0;
    Log::AddListener([&](const LogEntry& entry) { errors += entry.level == LogLevel::Error; });
    Preferences::Open(Scratch("p.db"));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 100,000 bytes. The hard limit stays, since an ordinary process
    // could not raise it again to let the later save through.
    const rlimit full{100'000, roomy.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that Save can return.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetString("big", std::string(500'000, 'x'));
    EXPECT_FALSE(Preferences::Save());
    // Failing again in the same way must not add a second error: the count below is 1 after two
    // failed saves.
    EXPECT_FALSE(Preferences::Save());
    setrlimit(RLIMIT_FSIZE, &roomy);
    Log::Deliver();
    EXPECT_EQ(errors, 1);

    EXPECT_TRUE(Preferences::Save());
    Preferences::Open(Scratch("p.db"));
    EXPECT_EQ(Preferences::GetString("big").size(), 500'000u);
}

TEST(DataFolder, AdmitsOneProcessAtATime) {
    const fs::path root = DataFolder::Path();
    Files::Write(root / "file", "");
    // A regular file stands where a parent folder would have to be, so the folder cannot be made
    // and Open throws.
    EXPECT_THROW(DataFolder::Open(root / "file" / "below"), std::runtime_error);

    DataFolder::Open(root / "data");
    // Runs in the child process of EXPECT_EXIT while the parent still holds the folder. The
    // message goes to stderr, where the matcher looks for it, and _exit leaves without running the
    // exit handlers copied from the parent.
    const auto secondCopy = [&root] {
        try {
            DataFolder::Open(root / "data");
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
        }
        _exit(1);
    };
    EXPECT_EXIT(secondCopy(), testing::ExitedWithCode(1), "Another copy");
}

TEST(Settings, LaterFilesOverlayKeyByKey) {
    Files::Write(Scratch("a.json"), R"({"hosts": {".invalid": "local"}, "app": {"debug": true, "port": 1}})");
    Files::Write(Scratch("b.json"), R"({"app": {"port": 2}, "device": {"locale": "zh_TW.UTF-8"}})");
    Files::Write(Scratch("c.json"), "{");
    EXPECT_TRUE(Settings::Load(Scratch("a.json")) && Settings::Load(Scratch("b.json")));
    EXPECT_FALSE(Settings::Load(Scratch("none.json")));
    EXPECT_THROW(Settings::Load(Scratch("c.json")), std::runtime_error);

    EXPECT_TRUE(Settings::GetBool("app.debug"));
    // b.json was loaded last, so its port 2 replaces 1, while app.debug from a.json survives
    // because the overlay goes key by key and does not replace the whole app section.
    EXPECT_EQ(Settings::GetInt("app.port"), 2);
    EXPECT_EQ(Settings::Section("hosts").at(0).first, ".invalid");
    EXPECT_EQ(Device::Language(), "ChineseTraditional");
    EXPECT_EQ(Device::Region().name, "TW");
}

TEST(Launcher, PassesOnlyLinksAndAbsolutePaths) {
    Log::MuteConsole();
    std::vector<std::string> opened;
    Launcher::SetStarter([&](const std::vector<std::string>& command) {
        // Element 0 is the program, so element 1 is the link or path handed to it.
        opened.push_back(command.at(1));
        return true;
    });
    // Only the mailto link gets through, and as one unchanged argument, with its spaces and shell
    // characters intact.
    for (const char* url : {"file:///etc/passwd", "--help", "mailto:a@b?subject=$(x); y"}) Launcher::OpenUrl(url);
    // The relative name is made absolute, so the opener cannot take its leading dash for an
    // option.
    Launcher::OpenFolder("-rf");
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:a@b?subject=$(x); y", fs::current_path() / "-rf"}));
}

TEST(Launcher, TellsOfAProgramThatIsMissingOrFails) {
    Log::MuteConsole();
    Launcher::SetStarter({});
    int failures = 0;
    const auto failed = [&] { ++failures; };
    EXPECT_FALSE(Launcher::Start({"/nonexistent/opener", "mailto:a@b"}, failed));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(Launcher::Start({"true"}, failed));
    // Starting the program works, so Start returns true. The failure shows only in its exit status
    // and is reported later, through the main thread.
    EXPECT_TRUE(Launcher::Start({"false"}, failed));
    // The loop runs its full second, 20 times 50 ms, instead of stopping at the second failure, so
    // a wrong report about the program that succeeds would be counted too.
    for (int wait = 0; wait < 20; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        MainThread::Drain();
    }
    EXPECT_EQ(failures, 2);
}

// The editor tries the file managers of other systems in turn; the one that is not there is no fault.
TEST(Launcher, TriesAProgramThatMayBeMissingWithoutAWarning) {
    Log::MuteConsole();
    Launcher::SetStarter({});
    std::vector<LogLevel> levels;
    const int listener = Log::AddListener([&](const LogEntry& entry) { levels.push_back(entry.level); });
    EXPECT_FALSE(Launcher::TryStart({"/nonexistent/explorer.exe", "/root,C:\\"}));
    EXPECT_FALSE(Launcher::Start({"/nonexistent/opener"}));
    Log::Deliver();
    Log::RemoveListener(listener);
    // Info comes from TryStart and Warning from Start, for the same kind of missing program.
    EXPECT_EQ(levels, (std::vector<LogLevel>{LogLevel::Info, LogLevel::Warning}));
}

}  // namespace
}  // namespace nuvora
