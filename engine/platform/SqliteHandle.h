#pragma once
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteDatabaseCloser {
    void operator()(sqlite3* db) const;
};

struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};

// Owners of SQLite handles. A statement must be destroyed before its database.
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteDatabaseCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

}  // namespace engine
