#include "engine/platform/PrefStore.h"

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Stored in the kind column; never renumber, files on players' devices use them.
constexpr int kInt = 0;
constexpr int kFloat = 1;
constexpr int kText = 2;

// The value column has no declared type, so SQLite keeps each value as stored.
// No CHECK on kind: it would make every upsert open a statement journal,
// doubling the cost of a write; an unknown kind just reads as a mismatch.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value"
    ") WITHOUT ROWID";

constexpr int kBusyTimeoutMs = 2000;

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Resets a cached statement when a call is done with it.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;
    ~StatementScope() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_;
};

// The text must outlive the statement's current use (StatementScope).
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL, not an empty string.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text(statement, index, data, int(text.size()), SQLITE_STATIC);
}

int StepUnlessFailed(sqlite3_stmt* statement, int rc) { return rc == SQLITE_OK ? sqlite3_step(statement) : rc; }

int QuickCheck(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return rc;
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    return result != nullptr && std::string_view(result) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // WAL + NORMAL: a commit is in the OS once the call returns, which survives
    // a crash of the process; Flush() adds the fsyncs for power loss.
    int rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = QuickCheck(db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    return rc;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// Keeps a damaged file (and its write-ahead log, which belongs to it) for
// later inspection under the first free "<name>.corrupt-<n>".
std::optional<fs::path> MoveAside(const fs::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        const fs::path aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        if (ec) return std::nullopt;
        const fs::path wal = WithSuffix(file, "-wal");
        if (fs::exists(fs::symlink_status(wal, ec))) fs::rename(wal, WithSuffix(aside, "-wal"), ec);
        fs::remove(WithSuffix(file, "-shm"), ec);
        return aside;
    }
}

}  // namespace

struct PrefStore::Attempt {
    std::unique_ptr<PrefStore> store;
    int code = SQLITE_OK;
};

PrefStore::PrefStore(SqliteDatabase db, bool persistent, Logger& log)
    : log_(log), persistent_(persistent), db_(std::move(db)) {}

PrefStore::~PrefStore() = default;

PrefStore::Attempt PrefStore::Connect(const std::string& target, bool persistent, Logger& log) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDatabase db(raw);
    if (rc == SQLITE_OK && sqlite3_db_readonly(raw, "main") == 1) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) rc = Configure(raw);
    if (rc != SQLITE_OK) return {nullptr, rc};

    std::unique_ptr<PrefStore> store(new PrefStore(std::move(db), persistent, log));
    rc = store->Prepare();
    if (rc != SQLITE_OK) return {nullptr, rc};
    return {std::move(store), SQLITE_OK};
}

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& file, Logger& log) {
    std::error_code ec;
    // Absolute, so that no name is taken for one of SQLite's special ones
    // (":memory:", or "" for a throwaway temporary database).
    const fs::path path = fs::absolute(file, ec);
    const std::string name = ec ? file.string() : path.string();

    Attempt attempt = ec ? Attempt{nullptr, SQLITE_CANTOPEN} : Connect(name, true, log);
    if (IsDamage(attempt.code)) {
        if (const auto aside = MoveAside(path)) {
            log.Warning("preferences file {} is damaged ({}); moved it to {} and starting with defaults", name,
                        sqlite3_errstr(attempt.code), aside->string());
            attempt = Connect(name, true, log);
        }
    }
    if (!attempt.store) {
        log.Warning("cannot open preferences file {} ({}); preferences will not be saved this session", name,
                    sqlite3_errstr(attempt.code));
        attempt = Connect(":memory:", false, log);
        if (!attempt.store) log.Error("cannot create in-memory preferences ({})", sqlite3_errstr(attempt.code));
    }
    return std::move(attempt.store);
}

int PrefStore::Prepare() {
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&get_, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [target, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        target->reset(raw);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

template <class Read>
void PrefStore::Find(std::string_view key, int kind, Read read) const {
    sqlite3_stmt* statement = get_.get();
    const StatementScope scope(statement);
    const int rc = StepUnlessFailed(statement, BindText(statement, 1, key));
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_int(statement, 0) == kind) read(statement);
    } else if (rc != SQLITE_DONE) {
        Report("read", key);
    }
}

template <class Bind>
void PrefStore::Save(std::string_view key, int kind, Bind bind) {
    sqlite3_stmt* statement = set_.get();
    const StatementScope scope(statement);
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, kind);
    if (rc == SQLITE_OK) rc = bind(statement);
    if (StepUnlessFailed(statement, rc) != SQLITE_DONE) Report("save", key);
}

void PrefStore::Report(std::string_view action, std::string_view key) const {
    log_.Error("cannot {} preference {:?}: {}", action, key, sqlite3_errmsg(db_.get()));
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
    std::int32_t value = fallback;
    Find(key, kInt, [&](sqlite3_stmt* row) { value = std::int32_t(sqlite3_column_int64(row, 1)); });
    return value;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    float value = fallback;
    Find(key, kFloat, [&](sqlite3_stmt* row) {
        // SQLite stores NaN as NULL.
        value = sqlite3_column_type(row, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                           : float(sqlite3_column_double(row, 1));
    });
    return value;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    std::string value(fallback);
    Find(key, kText, [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        value.assign(text != nullptr ? text : "", std::size_t(sqlite3_column_bytes(row, 1)));
    });
    return value;
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) {
    Save(key, kInt, [&](sqlite3_stmt* statement) { return sqlite3_bind_int(statement, 3, value); });
}

void PrefStore::SetFloat(std::string_view key, float value) {
    Save(key, kFloat, [&](sqlite3_stmt* statement) { return sqlite3_bind_double(statement, 3, double(value)); });
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    Save(key, kText, [&](sqlite3_stmt* statement) { return BindText(statement, 3, value); });
}

bool PrefStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = has_.get();
    const StatementScope scope(statement);
    const int rc = StepUnlessFailed(statement, BindText(statement, 1, key));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report("read", key);
    return rc == SQLITE_ROW;
}

void PrefStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = delete_.get();
    const StatementScope scope(statement);
    if (StepUnlessFailed(statement, BindText(statement, 1, key)) != SQLITE_DONE) Report("delete", key);
}

void PrefStore::DeleteAll() {
    sqlite3_stmt* statement = deleteAll_.get();
    const StatementScope scope(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        log_.Error("cannot delete all preferences: {}", sqlite3_errmsg(db_.get()));
    }
}

PrefStore::Transaction::Transaction(PrefStore& store) : store_(store) {
    if (store_.transactionDepth_++ == 0) store_.Exec("BEGIN IMMEDIATE");
}

PrefStore::Transaction::~Transaction() {
    if (--store_.transactionDepth_ == 0) store_.Exec("COMMIT");
}

void PrefStore::Exec(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        log_.Error("preferences: {} failed: {}", sql, sqlite3_errmsg(db_.get()));
    }
}

void PrefStore::Flush() {
    if (!persistent_) return;
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) log_.Warning("cannot flush preferences: {}", sqlite3_errmsg(db_.get()));
}

}  // namespace engine
