/*
 * Stores typed key-value pairs in one SQLite table and serves reads and writes through statements
 * prepared once when the store opens. Open connects, configures and checks the file, retries once
 * after moving a damaged one aside, and otherwise falls back to memory. Typed reads go through
 * Find, which hands over a row only if its kind matches; sets go through Save and, like deletes,
 * end in Write. Write commits alone or joins the open group, sharing the depth and failure flag
 * with Transaction and EndGroup. Landed turns the outcomes into the failing state and the
 * SaveFailed event.
 */
#include "engine/platform/PrefStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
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

// The longest a call blocks its thread waiting for another connection's lock before it fails with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;

// Not a SQLite code: the file is a database, but its table is not ours.
constexpr int kOtherLayout = -1;

bool IsDamage(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return code == kOtherLayout || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// sqlite3_errstr knows only SQLite's own codes, so kOtherLayout needs its own words.
const char* CodeText(int code) { return code == kOtherLayout ? "a table of another layout" : sqlite3_errstr(code); }

// Resets a cached statement when a call is done with it.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;
    ~StatementScope() {
        // The reset ends the statement's hold on the database, so a finished read does not keep a
        // lock or an old snapshot. Clearing the bindings drops the pointers BindText left, which
        // may dangle once the caller returns.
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
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them.
    return sqlite3_bind_text(statement, index, data, int(text.size()), SQLITE_STATIC);
}

// Lets a bind error pass through in place of the step result, so callers test one code for both.
int StepUnlessFailed(sqlite3_stmt* statement, int rc) { return rc == SQLITE_OK ? sqlite3_step(statement) : rc; }

int QuickCheck(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    // Owns the statement before rc is tested, so every return below finalizes it.
    const SqliteStatement statement(raw);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return rc;
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    // An intact database yields the single row "ok"; otherwise the first row describes a problem,
    // which is reported as SQLITE_CORRUPT so that Open treats the file as damaged.
    return result != nullptr && std::string_view(result) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// What the file holds: the key, kind and value columns in that order.
int CheckLayout(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    if (rc != SQLITE_OK) return rc;
    constexpr std::string_view kColumns[] = {"key", "kind", "value"};
    std::size_t count = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        // The count is tested first, so a fourth column is refused before kColumns is indexed past
        // its end.
        if (count >= std::size(kColumns) || name == nullptr || kColumns[count] != name) return kOtherLayout;
        ++count;
    }
    if (rc != SQLITE_DONE) return rc;
    // Too few columns also count as another layout; a table with only key and kind ends here with
    // count 2.
    return count == std::size(kColumns) ? SQLITE_OK : kOtherLayout;
}

int Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // WAL + FULL: a commit is synced to the log before the call returns, so it
    // survives a crash of the process and a power loss. The log is
    // checkpointed every few hundred kilobytes and cut back to that size, so it
    // never grows without bound (Flush empties it).
    const char* const pragmas[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=FULL",
        "PRAGMA wal_autocheckpoint=64",
        "PRAGMA journal_size_limit=262144",
    };
    int rc = SQLITE_OK;
    for (const char* pragma : pragmas)
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    // The order matters: the file is checked before anything is created in it, and the layout is
    // checked last because CREATE TABLE IF NOT EXISTS accepts an existing prefs table whatever its
    // columns are.
    if (rc == SQLITE_OK) rc = QuickCheck(db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = CheckLayout(db);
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
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        if (ec) return std::nullopt;
        // The log must leave the old name, or SQLite would find it beside the new database. It
        // takes the moved file's name plus "-wal", as in "prefs.corrupt-1-wal", so the pair can
        // still be opened together.
        const fs::path wal = WithSuffix(file, "-wal");
        if (fs::exists(fs::symlink_status(wal, ec))) fs::rename(wal, WithSuffix(aside, "-wal"), ec);
        // The shared-memory file is only an index of the log, which SQLite rebuilds when needed.
        fs::remove(WithSuffix(file, "-shm"), ec);
        return aside;
    }
}

}  // namespace

// The outcome of one Connect: store is null exactly when code is not SQLITE_OK.
struct PrefStore::Attempt {
    std::unique_ptr<PrefStore> store;
    int code = SQLITE_OK;
};

// Leaves the statements null; Prepare must succeed before the store is used.
PrefStore::PrefStore(SqliteDatabase db, bool persistent, Logger& log)
    : log_(log), persistent_(persistent), db_(std::move(db)) {}

// Members are destroyed in reverse order of declaration, so the statements are finalized before
// db_ closes. sqlite3_close refuses to close a connection that still has statements.
PrefStore::~PrefStore() = default;

PrefStore::Attempt PrefStore::Connect(const std::string& target, bool persistent, Logger& log) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a handle even when opening fails, so it is owned before rc is looked
    // at. Every failed return then closes the file, which lets Open rename it.
    SqliteDatabase db(raw);
    // SQLite may open a write-protected file read-only despite the READWRITE flag. Treating that
    // as a failure sends Open to the in-memory store.
    if (rc == SQLITE_OK && sqlite3_db_readonly(raw, "main") == 1) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) rc = Configure(raw);
    if (rc != SQLITE_OK) return {nullptr, rc};

    std::unique_ptr<PrefStore> store(new PrefStore(std::move(db), persistent, log));
    // Comes after Configure because the statements compile only once the prefs table exists.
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
    // Only damage justifies moving the file. A locked or unwritable one stays where it is, and
    // this session runs in memory.
    if (IsDamage(attempt.code)) {
        if (const auto aside = MoveAside(path)) {
            log.Warning("preferences file {} is damaged ({}); moved it to {} and starting with defaults", name,
                        CodeText(attempt.code), aside->string());
            // One retry only: if the fresh file fails too, its code becomes the reason given
            // below.
            attempt = Connect(name, true, log);
        }
    }
    if (!attempt.store) {
        const std::string reason = CodeText(attempt.code);
        log.Warning("cannot open preferences file {} ({}); preferences will not be saved this session", name, reason);
        attempt = Connect(":memory:", false, log);
        if (!attempt.store) {
            log.Error("cannot create in-memory preferences ({})", sqlite3_errstr(attempt.code));
        } else {
            attempt.store->problem_ = fmt::format("Progress cannot be saved: {} is not usable ({}).", name, reason);
        }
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
        // The persistent flag tells SQLite that these statements will be kept for a long time.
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
        // A row of another kind is skipped silently, so the caller's fallback stands, just as for
        // an absent key.
        if (sqlite3_column_int(statement, 0) == kind) read(statement);
    } else if (rc != SQLITE_DONE) {
        Report("read", key);
    }
}

template <class Bind>
bool PrefStore::Save(std::string_view key, int kind, Bind bind) {
    sqlite3_stmt* statement = set_.get();
    const StatementScope scope(statement);
    // The first bind error skips the remaining binds and reaches Write, which logs it and counts
    // it as a failed write.
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, kind);
    if (rc == SQLITE_OK) rc = bind(statement);
    return Write(statement, "save", key, rc);
}

bool PrefStore::Write(sqlite3_stmt* statement, std::string_view action, std::string_view key, int bound) {
    if (transactionDepth_ > 0) {
        // Once a member of the group failed, SQLite may have rolled the group
        // back already; running more writes would commit them one by one.
        if (groupFailed_) return false;
        // Success here means only that the statement ran; EndGroup decides whether it lands.
        // Landed is not called for members, so a failed group is announced once, at its end.
        if (StepUnlessFailed(statement, bound) == SQLITE_DONE) return true;
        Report(action, key);
        groupFailed_ = true;
        return false;
    }
    // With no group open, SQLite commits within the step itself, so SQLITE_DONE means the write
    // has landed.
    const bool ok = StepUnlessFailed(statement, bound) == SQLITE_DONE;
    if (!ok) Report(action, key);
    Landed(ok);
    return ok;
}

void PrefStore::Landed(bool ok) {
    const bool wasFailing = failing_;
    failing_ = !ok;
    // Raises only on the change from landing to failing: the outcomes fail, fail, land, fail raise
    // it at the first and the fourth. failing_ is updated beforehand, so handlers see the new
    // state.
    if (!ok && !wasFailing) SaveFailed.Raise();
}

void PrefStore::Report(std::string_view action, std::string_view key) const {
    // sqlite3_errmsg describes the connection's latest failure, so call this before running
    // anything else on db_.
    log_.Error("cannot {} preference {:?}: {}", action, key, sqlite3_errmsg(db_.get()));
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
    std::int32_t value = fallback;
    Find(key, kInt, [&](sqlite3_stmt* row) {
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        if (sqlite3_column_type(row, 1) == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(row, 1);
            // The range tests come before the cast because converting an out-of-range double is
            // undefined. 3e9 gives 2147483647, and -2.7 is cut to -2.
            value = std::isnan(d) ? 0 : d <= kMin ? kMin : d >= kMax ? kMax : std::int32_t(d);
        } else {
            // Read as 64 bits and then clamped, since sqlite3_column_int would keep just the low
            // 32 bits: 4294967297 would read as 1 instead of 2147483647.
            value = std::int32_t(std::clamp<std::int64_t>(sqlite3_column_int64(row, 1), kMin, kMax));
        }
    });
    return value;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    float value = fallback;
    Find(key, kFloat, [&](sqlite3_stmt* row) {
        // SQLite stores NaN as NULL.
        if (sqlite3_column_type(row, 1) == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();
            return;
        }
        constexpr double kMax = std::numeric_limits<float>::max();
        const double d = sqlite3_column_double(row, 1);
        // Infinities pass through unchanged, while a finite value too large for a float, such as
        // 1e300, becomes the largest finite float.
        value = std::isinf(d) ? float(d) : float(std::clamp(d, -kMax, kMax));
    });
    return value;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    std::string value(fallback);
    Find(key, kText, [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        // The length comes from SQLite rather than a terminator, so text with embedded zero bytes
        // is read whole. It is asked for after the text, because fetching the text may convert the
        // value and change its size.
        value.assign(text != nullptr ? text : "", std::size_t(sqlite3_column_bytes(row, 1)));
    });
    return value;
}

bool PrefStore::SetInt(std::string_view key, std::int32_t value) {
    return Save(key, kInt, [&](sqlite3_stmt* statement) { return sqlite3_bind_int(statement, 3, value); });
}

bool PrefStore::SetFloat(std::string_view key, float value) {
    // Widening a float to a double is exact, so GetFloat gets the same number back.
    return Save(key, kFloat, [&](sqlite3_stmt* statement) { return sqlite3_bind_double(statement, 3, double(value)); });
}

bool PrefStore::SetString(std::string_view key, std::string_view value) {
    return Save(key, kText, [&](sqlite3_stmt* statement) { return BindText(statement, 3, value); });
}

bool PrefStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = has_.get();
    const StatementScope scope(statement);
    const int rc = StepUnlessFailed(statement, BindText(statement, 1, key));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report("read", key);
    // A key of any kind counts. A failed read is logged and answers false, like an absent key.
    return rc == SQLITE_ROW;
}

bool PrefStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = delete_.get();
    const StatementScope scope(statement);
    // Deleting an absent key still ends in SQLITE_DONE and so returns true.
    return Write(statement, "delete", key, BindText(statement, 1, key));
}

bool PrefStore::DeleteAll() {
    sqlite3_stmt* statement = deleteAll_.get();
    const StatementScope scope(statement);
    return Write(statement, "delete", "(all)", SQLITE_OK);
}

PrefStore::Transaction::Transaction(PrefStore& store) : store_(store) {
    // Only the outermost guard begins a transaction. IMMEDIATE takes the write lock now, so a busy
    // database fails here and not halfway through the group; the writes that follow are then
    // refused.
    if (store_.transactionDepth_++ == 0) store_.groupFailed_ = !store_.Exec("BEGIN IMMEDIATE");
}

PrefStore::Transaction::~Transaction() { Commit(); }

bool PrefStore::Transaction::Commit() {
    if (!open_) return !store_.groupFailed_;
    // Closes the guard first, so the destructor's Commit does not lower the depth a second time.
    open_ = false;
    // With two guards alive, ending the inner one takes the depth from 2 to 1 and commits nothing;
    // the outer one reaches 0 and ends the group.
    if (--store_.transactionDepth_ > 0) return !store_.groupFailed_;
    return store_.EndGroup();
}

bool PrefStore::EndGroup() {
    // After a failed member, COMMIT is not even tried, so the group cannot land in part.
    bool ok = !groupFailed_ && Exec("COMMIT");
    // A failed COMMIT (or a failed member) may leave the group open: drop it.
    if (!ok && sqlite3_get_autocommit(db_.get()) == 0) Exec("ROLLBACK");
    groupFailed_ = false;
    Landed(ok);
    return ok;
}

bool PrefStore::Exec(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    log_.Error("preferences: {} failed: {}", sql, sqlite3_errmsg(db_.get()));
    return false;
}

void PrefStore::Flush() {
    // An in-memory store has no log to write back.
    if (!persistent_) return;
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // A warning is enough: the commits are already synced in the log, and a later checkpoint can
    // copy them.
    if (rc != SQLITE_OK) log_.Warning("cannot flush preferences: {}", sqlite3_errmsg(db_.get()));
}

}  // namespace engine
