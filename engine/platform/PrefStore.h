#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Logger.h"
#include "engine/platform/SqliteHandle.h"

namespace engine {

// The game's persistent preferences: case-sensitive text keys, each holding an
// int, a float or a string. Every Set is committed before it returns, so a
// crash of the process right afterwards loses nothing. Use from one thread.
class PrefStore {
public:
    // Opens or creates the store. A damaged file is moved aside (to
    // "<name>.corrupt-<n>") and an empty store started; a file that cannot be
    // opened at all gives an in-memory store for this session. Null only when
    // SQLite cannot even allocate an in-memory database.
    [[nodiscard]] static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file, Logger& log);

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();

    // The fallback is returned when the key is absent or holds another type.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;

    // A Set replaces both value and type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Groups writes into one commit: every Set, DeleteKey and DeleteAll made
    // while a Transaction is alive lands together when the outermost one ends,
    // or none of them does if the process dies first. Nested groups fold into
    // the outermost. Use one for every change that spans several keys.
    class Transaction {
    public:
        explicit Transaction(PrefStore& store);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

    private:
        PrefStore& store_;
    };

    // Makes everything durable against power loss too (checkpoints the log
    // into the database file). Call when the app goes to background or quits.
    void Flush();

    // False when the file could not be opened and values live in memory only.
    [[nodiscard]] bool IsPersistent() const { return persistent_; }

private:
    struct Attempt;

    PrefStore(SqliteDatabase db, bool persistent, Logger& log);
    static Attempt Connect(const std::string& target, bool persistent, Logger& log);
    [[nodiscard]] int Prepare();
    template <class Read>
    void Find(std::string_view key, int kind, Read read) const;
    template <class Bind>
    void Save(std::string_view key, int kind, Bind bind);
    void Report(std::string_view action, std::string_view key) const;
    void Exec(const char* sql);

    Logger& log_;
    bool persistent_;
    SqliteDatabase db_;
    SqliteStatement get_;
    SqliteStatement has_;
    SqliteStatement set_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    int transactionDepth_ = 0;
};

}  // namespace engine
