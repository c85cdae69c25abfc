// A SQLite database file and its prepared statements. Values reach SQL only as bound parameters, never as
// text put into a statement.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dovrin::service {

/// A statement or the database failed; the request that caused it gets a server error.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One prepared statement; `bind` numbers its parameters from 1.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  Statement& bindBlob(int index, const std::vector<unsigned char>& bytes);
  Statement& bindNull(int index);

  /// Runs to the next row; false when there is none.
  bool step();
  /// Runs a statement that returns no rows.
  void run();

  std::int64_t integer(int column) const;
  std::string text(int column) const;
  std::vector<unsigned char> blob(int column) const;
  bool isNull(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

/// The open database file; the connection is shared by the server's threads, one at a time.
class Database {
 public:
  /// Opens or creates the file; throws `DatabaseError` when it cannot.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* handle() const { return db_; }
  /// Held by whoever uses the connection.
  std::mutex& mutex() { return mutex_; }

  /// Runs fixed SQL text with no parameters (the schema, transactions).
  void execute(std::string_view sql);
  std::int64_t lastInsertId() const;
  /// Rows changed by the last statement.
  int changes() const;

 private:
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

/// A transaction that rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace dovrin::service
