/*
 * Checks a typed key-value store kept in an SQLite file, mainly for what is left on disk after
 * something goes wrong. Most tests write through one store, let it go out of scope or kill the
 * process holding it, and then open the same path again to see what survived. Others prepare the
 * file or its disk first: damaged bytes, another table layout, no free space, no write access. The
 * shared fixture supplies a temporary folder, the path and a log, and the log's lines are evidence
 * too, since problems must be reported and normal use must stay silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include <sqlite3.h>

#include "KillableChild.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"
#include "engine/platform/PrefStore.h"

namespace engine {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

class PrefStoreTest : public ::testing::Test {
protected:
    PrefStoreTest() { log.EchoToStderr(false); }

    std::unique_ptr<PrefStore> Open() {
        // EXPECT is used because the fatal ASSERT macros return without a value and so cannot
        // stand in a function that returns one.
        auto store = PrefStore::Open(file, log);
        EXPECT_NE(store, nullptr);
        return store;
    }

    std::size_t LinesContaining(std::string_view text) const {
        const auto lines = log.Lines();
        return std::size_t(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Order matters: the path is built from the folder, so the folder has to be declared first.
    testing_support::TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    Logger log;
};

// Values that a detour through text or a careless conversion would change: negative zero, the
// smallest denormal, infinity and NaN.
const float kFloats[] = {0.0f,
                         -0.0f,
                         1.5f,
                         -3.25e-7f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
const std::int32_t kInts[] = {0, -1, 42, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()};
// The length 10 is spelled out because a string built from the bare literal would end at the
// embedded NUL, after three characters.
const std::string kStrings[] = {"", "plain", "Grüße, 世界", std::string("nul\0inside", 10), std::string(100'000, 'x')};

// Writes every sample under its own key.
void WriteSamples(PrefStore& store) {
    for (std::size_t i = 0; i < std::size(kInts); ++i) store.SetInt("int" + std::to_string(i), kInts[i]);
    for (std::size_t i = 0; i < std::size(kFloats); ++i) store.SetFloat("float" + std::to_string(i), kFloats[i]);
    for (std::size_t i = 0; i < std::size(kStrings); ++i) store.SetString("text" + std::to_string(i), kStrings[i]);
    store.SetString("", "empty key");
}

void ExpectSamples(const PrefStore& store) {
    // The fallbacks 7 and "?" are not among the samples, so a lost key cannot pass for a stored 0
    // or empty string.
    for (std::size_t i = 0; i < std::size(kInts); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 7), kInts[i]);
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
        const float read = store.GetFloat("float" + std::to_string(i), 7.0f);
        // NaN never equals itself, so it gets its own check. The others are compared by bits
        // because == treats 0.0 and -0.0 as equal.
        if (std::isnan(kFloats[i])) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(kFloats[i])) << kFloats[i];
        }
    }
    for (std::size_t i = 0; i < std::size(kStrings); ++i)
        EXPECT_EQ(store.GetString("text" + std::to_string(i), "?"), kStrings[i]);
    EXPECT_EQ(store.GetString("", "?"), "empty key");
}

TEST_F(PrefStoreTest, ValuesSurviveReopenExactly) {
    {
        // The block closes the first store before the second one opens, so the second read can
        // only come from the file.
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        WriteSamples(*store);
        ExpectSamples(*store);
    }
    auto store = Open();
    ExpectSamples(*store);
    EXPECT_TRUE(store->HasKey("int0"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefStoreTest, FallbackForAbsentKeyOrOtherType) {
    auto store = Open();
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetInt("missing", -5), -5);
    EXPECT_FALSE(store->HasKey("missing"));

    // A stored int 3 is not converted to 3.0 or "3"; asking for another type gives the fallback,
    // just as for an absent key.
    store->SetInt("volume", 3);
    EXPECT_EQ(store->GetFloat("volume", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("volume", "loud"), "loud");

    // A set replaces the type as well as the value.
    store->SetString("volume", "3");
    EXPECT_EQ(store->GetInt("volume", -1), -1);
    EXPECT_EQ(store->GetString("volume"), "3");
    store->SetFloat("volume", 0.75f);
    EXPECT_EQ(store->GetString("volume", "none"), "none");
    EXPECT_EQ(store->GetFloat("volume"), 0.75f);
}

TEST_F(PrefStoreTest, KeysAreCaseSensitive) {
    auto store = Open();
    store->SetInt("Volume", 1);
    store->SetInt("volume", 2);
    EXPECT_EQ(store->GetInt("Volume"), 1);
    EXPECT_EQ(store->GetInt("volume"), 2);
    EXPECT_FALSE(store->HasKey("VOLUME"));
}

TEST_F(PrefStoreTest, DeletionsPersist) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->DeleteKey("a");
        // Deleting an absent key has to be harmless.
        store->DeleteKey("never there");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        // Clearing the store must leave it usable, which the write after it shows on the next
        // open.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        store->SetInt("c", 3);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(PrefStoreTest, WritesSurviveSigkillRightAfterTheCall) {
    // The body runs in a forked child, where a failed expectation would not reach the parent's
    // test result. It therefore exits with 1, which closes the pipe and makes WaitReady return
    // false.
    test::KillableChild child([&](const test::KillableChild::Ready& ready) {
        auto store = PrefStore::Open(file, log);
        if (!store) ::_exit(1);
        WriteSamples(*store);
        store->SetInt("replaced", 1);
        store->SetString("replaced", "now text");
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
        ready();
    });
    ASSERT_TRUE(child.WaitReady());
    ASSERT_TRUE(child.Kill());

    // Kill has already waited for the child's end, so the file is no longer held by another
    // process when it is opened here.
    auto store = Open();
    ExpectSamples(*store);
    EXPECT_EQ(store->GetString("replaced"), "now text");
    EXPECT_FALSE(store->HasKey("deleted"));
}

TEST_F(PrefStoreTest, TransactionLandsWholeOrNotAtAll) {
    // Killed inside a group (nested one closed already): nothing of it is kept.
    test::KillableChild inside([&](const test::KillableChild::Ready& ready) {
        auto store = PrefStore::Open(file, log);
        if (!store) ::_exit(1);
        store->SetInt("before", 1);
        PrefStore::Transaction outer(*store);
        store->SetInt("cash", 100);
        {
            // Ending the nested group must not commit anything by itself, or "xp" would survive
            // the kill below.
            PrefStore::Transaction inner(*store);
            store->SetInt("xp", 5);
        }
        ready();
        // Returning from the body would run the destructor of the outer group, which commits it,
        // so the child has to wait here.
        for (;;) ::pause();  // die with the group still open
    });
    ASSERT_TRUE(inside.WaitReady());
    ASSERT_TRUE(inside.Kill());
    {
        // Only "before" was written outside the group, and so it alone is kept.
        auto store = Open();
        EXPECT_EQ(store->GetInt("before"), 1);
        EXPECT_FALSE(store->HasKey("cash"));
        EXPECT_FALSE(store->HasKey("xp"));
    }

    // Killed right after the outermost group ended: all of it is kept.
    test::KillableChild after([&](const test::KillableChild::Ready& ready) {
        auto store = PrefStore::Open(file, log);
        if (!store) ::_exit(1);
        {
            PrefStore::Transaction outer(*store);
            store->SetInt("cash", 100);
            // Declared last and thus destroyed first: the inner group ends, then the outer one
            // commits both writes and the deletion together, without an explicit Commit.
            PrefStore::Transaction inner(*store);
            store->SetInt("xp", 5);
            store->DeleteKey("before");
        }
        ready();
    });
    ASSERT_TRUE(after.WaitReady());
    ASSERT_TRUE(after.Kill());
    auto store = Open();
    EXPECT_EQ(store->GetInt("cash"), 100);
    EXPECT_EQ(store->GetInt("xp"), 5);
    EXPECT_FALSE(store->HasKey("before"));
}

TEST_F(PrefStoreTest, FlushPutsEverythingInTheDatabaseFile) {
    auto store = Open();
    WriteSamples(*store);
    store->Flush();
    // The store is still open at this point. Closing it could also move the log into the main
    // file, so checking later would not prove that Flush did it.
    EXPECT_EQ(std::filesystem::file_size(dir / "prefs.db-wal"), 0u);

    // The main file alone, without its log, now holds every value.
    std::filesystem::copy_file(file, dir / "copy.db");
    auto copy = PrefStore::Open(dir / "copy.db", log);
    ExpectSamples(*copy);
}

// Returns the bytes of a database that looks fine from its header but is broken inside. The store
// is closed first so that its content is in the main file, and 200 values of 50 characters make
// that file longer than the 8192 bytes the overwrite reaches.
std::string DamagedDatabase(const std::filesystem::path& file, Logger& log) {
    {
        auto store = PrefStore::Open(file, log);
        for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(50, 'v'));
    }
    std::string bytes = ReadFile(file);
    // Garbage over the table's root page; the header stays valid.
    std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xab');
    return bytes;
}

TEST_F(PrefStoreTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    const std::string damaged[] = {"this is not a database, just some text that is long enough to look like a header",
                                   DamagedDatabase(dir / "source.db", log)};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(i);
        log.Clear();
        WriteFile(file, damaged[i]);
        {
            auto store = Open();
            EXPECT_TRUE(store->IsPersistent());
            // "key1" existed in the second sample before it was damaged, so this also shows that
            // nothing is salvaged from a broken file.
            EXPECT_FALSE(store->HasKey("key1"));
            store->SetInt("fresh", 5);
        }
        // The number counts up because earlier files are kept: the first round produces corrupt-1,
        // and the second finds that name taken and uses corrupt-2.
        const std::string aside = "prefs.db.corrupt-" + std::to_string(i + 1);
        EXPECT_EQ(ReadFile(dir / aside), damaged[i]);
        EXPECT_EQ(LinesContaining(aside), 1u);
        EXPECT_EQ(Open()->GetInt("fresh"), 5);
        std::filesystem::remove(file);
    }
}

TEST_F(PrefStoreTest, UnopenableFileFallsBackToMemory) {
    WriteFile(dir / "plain-file", "x");
    // The first path treats a regular file as a folder. The second is empty, which SQLite by
    // itself would accept as a private temporary database, so opening without an error is not
    // enough to call the store persistent.
    for (const std::filesystem::path& unopenable : {dir / "plain-file" / "prefs.db", std::filesystem::path()}) {
        SCOPED_TRACE(unopenable);
        log.Clear();
        file = unopenable;
        auto store = Open();
        EXPECT_FALSE(store->IsPersistent());
        store->SetInt("a", 1);
        store->SetString("b", "two");
        store->Flush();
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_EQ(store->GetString("b"), "two");
        // Opening reports the problem once; the writes and the flush in memory add no further
        // lines.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(LinesContaining("cannot open preferences file " + unopenable.string()), 1u);
    }
}

// Runs SQL on the file directly, as another program (or an old version) would.
void RawSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const SqliteDatabase owner(db);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

TEST_F(PrefStoreTest, NumbersBeyondTheTypeReadAsTheNearestValue) {
    // Opening and closing once creates the table that the raw insert needs.
    Open().reset();
    // The columns are key, kind and value, where kind 0 is read as an int and 1 as a float.
    RawSql(file,
           "INSERT INTO prefs VALUES('big', 0, 3000000000), ('small', 0, -3000000000), ('huge', 0, 1e300), "
           "('tiny', 0, -1e300), ('real', 0, 2.75), ('wide float', 1, 1e300), ('narrow float', 1, -1e300)");
    auto store = Open();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // 3000000000 is above the int maximum of 2147483647 and reads as that maximum instead of
    // wrapping to a negative number.
    EXPECT_EQ(store->GetInt("big"), kMax);
    EXPECT_EQ(store->GetInt("small"), kMin);
    EXPECT_EQ(store->GetInt("huge"), kMax);
    EXPECT_EQ(store->GetInt("tiny"), kMin);
    // A fraction is cut off, not rounded: 2.75 reads as 2, not 3.
    EXPECT_EQ(store->GetInt("real"), 2);
    // A finite double too large for a float becomes the largest float, not infinity. A stored
    // infinity still reads back as infinity, as the samples above check.
    EXPECT_EQ(store->GetFloat("wide float"), std::numeric_limits<float>::max());
    EXPECT_EQ(store->GetFloat("narrow float"), -std::numeric_limits<float>::max());
}

TEST_F(PrefStoreTest, FileOfAnotherTableLayoutIsMovedAside) {
    // The first layout has other column names. The second begins with the expected columns, but
    // its extra NOT NULL column would make a three-value insert fail, so checking for known names
    // alone would not catch it.
    const char* layouts[] = {"CREATE TABLE prefs(name TEXT, data BLOB)",
                             "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value, extra NOT NULL)"};
    for (std::size_t i = 0; i < std::size(layouts); ++i) {
        SCOPED_TRACE(layouts[i]);
        RawSql(file, layouts[i]);
        {
            auto store = Open();
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_TRUE(store->SetInt("fresh", 5));
        }
        EXPECT_TRUE(std::filesystem::exists(dir / ("prefs.db.corrupt-" + std::to_string(i + 1))));
        // The log is not cleared between rounds, so the count grows by one each time.
        EXPECT_EQ(LinesContaining("a table of another layout"), i + 1);
        EXPECT_EQ(Open()->GetInt("fresh"), 5);  // and the next launch just uses it
        std::filesystem::remove(file);
    }
}

TEST_F(PrefStoreTest, LogStaysSmallOverManyCommits) {
    auto store = Open();
    // Each call commits on its own and adds at least one page to the write-ahead log. With
    // 4096-byte pages, 3000 commits would reach about 12 MB if the log were never reused.
    for (int i = 0; i < 3000; ++i) ASSERT_TRUE(store->SetInt("key" + std::to_string(i % 50), i));
    EXPECT_LE(std::filesystem::file_size(dir / "prefs.db-wal"), 512u * 1024u);
    EXPECT_EQ(store->GetInt("key49"), 2999);
}

// Receiver for the store's failure event; the count shows how often it was raised.
class SaveFailures {
public:
    void Failed() { ++count; }
    int count = 0;
};

TEST_F(PrefStoreTest, FullDiskFailsWritesWholeAnnouncesOnceAndRecovers) {
    // Declared before the store so that it outlives it. Mounting needs rights the test may not
    // have, hence the skip.
    testing_support::SmallDisk disk(dir / "disk", 256 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here";
    file = dir / "disk" / "prefs.db";
    auto store = Open();
    SaveFailures failures;
    store->SaveFailed.Add(&failures, &SaveFailures::Failed);
    ASSERT_TRUE(store->SetInt("cash", 100));
    disk.Fill(dir / "disk" / "filler");

    // Big values, so that every write needs pages the disk no longer has.
    const std::string big(8192, 'x');
    int refused = 0;
    for (int i = 0; i < 20; ++i) refused += store->SetString("note" + std::to_string(i), big) ? 0 : 1;
    // Only some refusals are required, because how many writes still find room is not fixed.
    EXPECT_GT(refused, 0);
    bool landed = true;
    {
        PrefStore::Transaction credit(*store);
        store->SetInt("cash", 600);
        for (int i = 0; i < 10; ++i) store->SetString("bulk" + std::to_string(i), big);
        // Commit is called explicitly because a destructor could not return whether the group
        // landed.
        landed = credit.Commit();
    }
    EXPECT_FALSE(landed);
    EXPECT_TRUE(store->Failing());
    // The small write to "cash" might have fitted alone, but it shares the fate of the group, so
    // the value from before the disk filled up remains.
    EXPECT_EQ(store->GetInt("cash"), 100);  // none of the group
    EXPECT_FALSE(store->HasKey("bulk0"));
    // Many writes and a whole group failed, yet listeners hear of it once until a write succeeds
    // again.
    EXPECT_EQ(failures.count, 1);

    // Space again: the next write simply lands, and a later failure is announced anew.
    std::filesystem::remove(dir / "disk" / "filler");
    EXPECT_TRUE(store->SetInt("cash", 700));
    EXPECT_FALSE(store->Failing());
    store.reset();
    EXPECT_EQ(Open()->GetInt("cash"), 700);
}

TEST_F(PrefStoreTest, ReadOnlyFolderIsReportedNotSilentlyEmpty) {
    testing_support::SmallDisk disk(dir / "disk", 256 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here";
    file = dir / "disk" / "prefs.db";
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the disk becomes read-only.
    Open()->SetInt("cash", 100);
    ASSERT_TRUE(disk.MakeReadOnly());
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_NE(store->Problem().find("Progress cannot be saved"), std::string::npos) << store->Problem();
    EXPECT_NE(store->Problem().find(file.string()), std::string::npos);
}

}  // namespace
}  // namespace engine
