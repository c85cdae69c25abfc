/*
 * Wraps SQLite's C interface in objects that free what they hold and throw DatabaseError when
 * opening, preparing, binding or running fails. A Database owns the connection, and statements and
 * transactions borrow it, so they must end before it does. None of them locks the mutex; that is
 * left to the calling code.
 */
#include "platform/service/Database.h"

#include <fmt/format.h>

namespace dovrin::service {
namespace {

/// How long a statement waits for a lock held by another connection to the same file.
constexpr int kBusyTimeoutMillis = 5000;

// SQLite's message describes the latest call on the connection, so this has to run right after the
// one that failed.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
  throw DatabaseError(fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // The length is passed, so the SQL needs no terminating zero. On failure SQLite sets the
  // statement to null, so the throw leaks nothing although the destructor will not run.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    fail(db_, "prepare");
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) fail(db_, "bind");
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before the
  // statement runs.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK) {
    fail(db_, "bind");
  }
  return *this;
}

Statement& Statement::bindBlob(int index, const std::vector<unsigned char>& bytes) {
  if (sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK) {
    fail(db_, "bind");
  }
  return *this;
}

Statement& Statement::bindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) fail(db_, "bind");
  return *this;
}

// Column values belong to the current row and are to be read before the next step.
bool Statement::step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  fail(db_, "step");
}

void Statement::run() {
  while (step()) {
  }
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::text(int column) const {
  // Fetched before the byte count, since this call may convert the value and change its length.
  // NULL reads as an empty string; isNull tells the two apart.
  const auto* bytes = sqlite3_column_text(statement_, column);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), sqlite3_column_bytes(statement_, column))
               : std::string();
}

std::vector<unsigned char> Statement::blob(int column) const {
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
  return bytes ? std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(statement_, column))
               : std::vector<unsigned char>();
}

// To be asked before text or blob on the same column, as a conversion there leaves the reported
// type undefined.
bool Statement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Database::Database(const std::string& path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed here
    // because the destructor does not run after a throw. The message is copied first, as closing
    // frees it.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw DatabaseError(fmt::format("cannot open {}: {}", path, reason));
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMillis);
}

Database::~Database() { sqlite3_close(db_); }

void Database::execute(std::string_view sql) {
  char* message = nullptr;
  // sqlite3_exec needs a terminating zero, which a string_view does not promise, hence the copy.
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string reason = message ? message : "unknown";
    sqlite3_free(message);
    throw DatabaseError(reason);
  }
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::changes() const { return sqlite3_changes(db_); }

// IMMEDIATE takes the write lock at once, so what the transaction reads cannot be changed by
// another connection before it writes.
Transaction::Transaction(Database& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (done_) return;
  try {
    db_.execute("ROLLBACK");
  } catch (const DatabaseError&) {
    // A failed statement may have ended the transaction already.
  }
}

void Transaction::commit() {
  // When COMMIT throws, done_ stays false and the destructor tries to roll back.
  db_.execute("COMMIT");
  done_ = true;
}

}  // namespace dovrin::service
