#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/platform/Logger.h"
#include "engine/platform/SqliteHandle.h"

namespace engine {

// The game's persistent preferences: case-sensitive text keys, each holding an
// int, a float or a string. Every Set is committed before it returns, so a
// crash of the process right afterwards loses nothing; commits are synced, so
// a power loss loses nothing either. Use from one thread.
//
// A write the store cannot take (full disk, read-only file, another process
// holding the lock too long) returns false and leaves the stored value as it
// was; the next write simply tries again.
class PrefStore {
public:
    // Opens or creates the store. A damaged file, or one whose table has
    // another layout, is moved aside (to "<name>.corrupt-<n>") and an empty
    // store started; a file that cannot be opened or written at all gives an
    // in-memory store for this session (see Problem). Null only when SQLite
    // cannot even allocate an in-memory database.
    [[nodiscard]] static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file, Logger& log);

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();

    // The fallback is returned when the key is absent or holds another type.
    // A stored number beyond the type's range reads as the nearest value in it.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;

    // A Set replaces both value and type. Writes return true when the store
    // took them (inside a group: so far; the group's Commit has the last word).
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Groups writes into one commit: every Set, DeleteKey and DeleteAll made
    // while a Transaction is alive lands together when the outermost one ends,
    // or none of them does if the process dies first or one of them fails (the
    // group is then rolled back whole). Nested groups fold into the outermost.
    // Use one for every change that spans several keys.
    class Transaction {
    public:
        explicit Transaction(PrefStore& store);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();  // commits, unless Commit() was called

        // Ends this guard now. The outermost one commits the group: true when
        // all of it landed, false when none of it did. A nested one only tells
        // whether the group has failed so far.
        bool Commit();

    private:
        PrefStore& store_;
        bool open_ = true;
    };

    // Raised once when a write fails after the last one that landed (so a
    // run of failures is announced once), after the failed value is rolled back.
    Event<> SaveFailed;
    // True while the newest write or group failed.
    [[nodiscard]] bool Failing() const { return failing_; }

    // Makes everything durable against power loss too (checkpoints the log
    // into the database file). Call when the app goes to background or quits.
    void Flush();

    // False when the file could not be opened and values live in memory only;
    // Problem() then says why, in words for the player.
    [[nodiscard]] bool IsPersistent() const { return persistent_; }
    [[nodiscard]] const std::string& Problem() const { return problem_; }

private:
    struct Attempt;

    PrefStore(SqliteDatabase db, bool persistent, Logger& log);
    static Attempt Connect(const std::string& target, bool persistent, Logger& log);
    [[nodiscard]] int Prepare();
    template <class Read>
    void Find(std::string_view key, int kind, Read read) const;
    template <class Bind>
    bool Save(std::string_view key, int kind, Bind bind);
    // Runs one write statement, alone or as part of the open group.
    bool Write(sqlite3_stmt* statement, std::string_view action, std::string_view key, int bound);
    void Report(std::string_view action, std::string_view key) const;
    bool Exec(const char* sql);
    bool EndGroup();
    void Landed(bool ok);

    Logger& log_;
    bool persistent_;
    SqliteDatabase db_;
    SqliteStatement get_;
    SqliteStatement has_;
    SqliteStatement set_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    int transactionDepth_ = 0;
    bool groupFailed_ = false;
    bool failing_ = false;
    std::string problem_;
};

}  // namespace engine
