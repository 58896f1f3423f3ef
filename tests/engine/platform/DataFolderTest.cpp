/*
 * Checks that saved files stay whole, stay inside their folder and survive a process that dies
 * while writing. Most tests use a fixture with a DataFolder in a fresh temporary directory and a
 * Logger whose lines show which failures were warned about. The crash and lock tests run a child
 * process, wait until it reports ready, and kill it before looking at what it left. The default
 * path test changes environment variables and restores them after each case.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <thread>

#include "KillableChild.h"
#include "support/TempDir.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Random.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() { log.EchoToStderr(false); }

    // The folder is built from the directory and the logger, so it must stay declared after them.
    testing_support::TempDir dir;
    Logger log;
    DataFolder folder{dir / "nested" / "data", log};
};

TEST_F(DataFolderTest, ConstructorCreatesTheFolder) {
    EXPECT_TRUE(fs::is_directory(dir / "nested" / "data"));
    EXPECT_EQ(folder.Root(), dir / "nested" / "data");
}

TEST_F(DataFolderTest, WholeFileRoundTrip) {
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    const std::string binary("\0\x01\xff text\n", 9);
    ASSERT_TRUE(folder.Write("save.bin", binary));
    EXPECT_EQ(folder.Read("save.bin"), binary);
    // Replacing with less must leave no tail of the earlier contents.
    ASSERT_TRUE(folder.Write("save.bin", "shorter"));
    EXPECT_EQ(folder.Read("save.bin"), "shorter");
    ASSERT_TRUE(folder.Write("empty", ""));
    // An empty file reads as an empty string, unlike a missing one, which gives nullopt.
    EXPECT_EQ(folder.Read("empty"), "");
    ASSERT_TRUE(folder.Write("slots/1/state.json", "{}"));
    EXPECT_EQ(testing_support::ReadFile(folder.Root() / "slots/1/state.json"), "{}");
    EXPECT_EQ(folder.PathOf("slots/1/state.json"), folder.Root() / "slots/1/state.json");

    EXPECT_TRUE(folder.Exists("save.bin"));
    EXPECT_FALSE(folder.Exists("slots"));  // folders are not files
    EXPECT_TRUE(folder.Remove("save.bin"));
    EXPECT_FALSE(folder.Exists("save.bin"));
    EXPECT_FALSE(folder.Remove("save.bin"));
    EXPECT_EQ(folder.Read("save.bin"), std::nullopt);

    // No temporary files are left behind, and nothing was worth a warning.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Root())) ++entries;
    // The count does not go into subfolders, so "slots" is one entry; save.bin was removed above.
    EXPECT_EQ(entries, 2u);  // "empty" and "slots"
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataFolderTest, NamesThatCouldEscapeAreRefused) {
    // Any ".." between slashes is refused, even in "a/../b", which would stay inside. The last
    // name needs its length of 12 to keep the zero byte; without it the string would be plain
    // "outside".
    const std::string refused[] = {"",     "/etc/passwd", "//outside",
                                   "..",   "../outside",  "a/../../outside",
                                   "a/..", "a/../b",      std::string("outside\0.txt", 12)};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(folder.PathOf(name), std::nullopt);
        EXPECT_FALSE(folder.Write(name, "x"));
        EXPECT_EQ(folder.Read(name), std::nullopt);
        EXPECT_FALSE(folder.Exists(name));
        EXPECT_FALSE(folder.Remove(name));
        // One warning from each of the five calls above; the log is cleared for every name so that
        // the count is exact.
        EXPECT_EQ(log.Lines().size(), 5u);
        EXPECT_TRUE(log.Contains("refused data file name"));
    }
    EXPECT_FALSE(fs::exists(dir / "nested" / "outside"));
    EXPECT_FALSE(fs::exists(dir / "nested" / "data" / "outside"));

    // Dots are fine when they are only part of a name, and so is a single "." as a path step.
    for (const std::string name : {"..hidden", "a..b", "./here", "sub/./file"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(folder.Write(name, "ok"));
        EXPECT_EQ(folder.Read(name), "ok");
    }
}

TEST_F(DataFolderTest, FailuresReturnFalseAndWarn) {
    ASSERT_TRUE(folder.Write("file", "x"));
    ASSERT_TRUE(fs::create_directory(folder.Root() / "folder"));
    // In turn: a file used as a folder, a folder read as a file, and a folder overwritten by a
    // file. Each fails with one warning.
    EXPECT_FALSE(folder.Write("file/below", "x"));
    EXPECT_EQ(folder.Read("folder"), std::nullopt);
    EXPECT_FALSE(folder.Write("folder", "x"));
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("folder"));
}

TEST_F(DataFolderTest, CrashDuringWriteLeavesOldOrNewContents) {
    // The two contents differ in both length and letter, so a cut-off or mixed file equals
    // neither.
    const std::string first(1 << 20, 'A');
    const std::string second(1 << 19, 'B');
    Random random(12345);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        test::KillableChild child([&](const test::KillableChild::Ready& ready) {
            for (int i = 0;; ++i) {
                if (!folder.Write("save.bin", i % 2 == 0 ? first : second)) ::_exit(1);
                // Reports ready only after the first write is complete, so there is a whole file
                // to find however soon the kill comes.
                if (i == 0) ready();
            }
        });
        ASSERT_TRUE(child.WaitReady());
        // A wait of up to 20 ms makes the kill land at different moments of a write; the fixed
        // seed repeats the same waits on each run.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
        ASSERT_TRUE(child.Kill());
        const auto contents = folder.Read("save.bin");
        ASSERT_TRUE(contents.has_value());
        EXPECT_TRUE(*contents == first || *contents == second) << "size " << contents->size();
    }
}

// Restores an environment variable when the test is done with it.
class ScopedEnv {
public:
    // The old value is copied, since the pointer from getenv may not survive the change that
    // follows. The name is kept only as a pointer and must outlive this object, as a literal does.
    // A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }

private:
    void Set(const char* value) {
        if (value != nullptr) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderDefaultPath, FollowsDesktopConvention) {
    struct Case {
        const char* dataHome;
        const char* home;
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and the path falls back to HOME; with
    // neither, it is relative to the working directory.
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/vendrel"},
        {nullptr, "/home/p", "/home/p/.local/share/vendrel"},
        {"", "/home/p", "/home/p/.local/share/vendrel"},
        {"relative/data", "/home/p", "/home/p/.local/share/vendrel"},
        {nullptr, nullptr, "vendrel-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Both objects restore their variable at the end of each pass, so no case sees the
        // settings of the one before.
        const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::DefaultPath(), c.expected);
    }
}

TEST_F(DataFolderTest, TemporariesOfInterruptedWritesAreRemovedAtStart) {
    const fs::path root = dir / "nested" / "data";
    fs::create_directories(root / "slots" / "1");
    for (const char* name : {".save.json.tmp-a1B2c3", "slots/1/.state.json.tmp-zzzzzz"})
        testing_support::WriteFile(root / name, std::string(1000, 'x'));
    // These look similar but must stay: no ".tmp-" part, no leading dot, an ending of 11
    // characters instead of six, and an ordinary save.
    for (const char* name : {".hidden", "notes.tmp-abcdef", ".x.tmp-toolongname", "save.json"})
        testing_support::WriteFile(root / name, "kept");
    // The fixture's folder was opened before these files existed, so a second one has to be opened
    // to clean them up.
    DataFolder again(root, log);
    EXPECT_FALSE(fs::exists(root / ".save.json.tmp-a1B2c3"));
    EXPECT_FALSE(fs::exists(root / "slots/1/.state.json.tmp-zzzzzz"));
    for (const char* name : {".hidden", "notes.tmp-abcdef", ".x.tmp-toolongname", "save.json"})
        EXPECT_EQ(again.Read(name), "kept") << name;
}

TEST(InstanceLock, OneProcessPerFolder) {
    testing_support::TempDir dir;
    test::KillableChild first([&](const test::KillableChild::Ready& ready) {
        // Static, so the lock is not released when the lambda returns but lasts as long as the
        // process.
        static InstanceLock lock(dir.Path());
        if (lock.GetState() != InstanceLock::State::Held) ::_exit(1);
        ready();
    });
    ASSERT_TRUE(first.WaitReady());
    EXPECT_EQ(InstanceLock(dir.Path()).GetState(), InstanceLock::State::Busy);
    ASSERT_TRUE(first.Kill());  // the system drops a dead process's lock
    EXPECT_EQ(InstanceLock(dir.Path()).GetState(), InstanceLock::State::Held);
}

}  // namespace
}  // namespace engine
