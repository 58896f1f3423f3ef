/*
 * Releases SQLite handles for their unique_ptr owners, which never pass a null pointer.
 */
#include "engine/platform/SqliteHandle.h"

#include <sqlite3.h>

namespace engine {

void SqliteDatabaseCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace engine
