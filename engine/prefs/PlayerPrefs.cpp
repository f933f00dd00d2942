// Durability: the file uses SQLite's rollback journal (journal_mode=DELETE) with
// synchronous=FULL. Each Set is an autocommit statement, so it is on disk (journal
// written and synced, database synced, journal deleted) before the call returns, and
// a process killed at any point either has the write or has a hot journal that the
// next open rolls back. We prefer it to WAL because at rest the store is exactly one
// file: moving a corrupt database aside cannot leave a -wal/-shm pair behind to be
// confused with the fresh one, and preference writes are far too rare for WAL's
// write speed to matter.
//
// Every statement is prepared once from a constant text; keys and values only ever
// travel as bound parameters.
#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <map>

#include "engine/log/Log.h"
#include "engine/log/LogText.h"

namespace engine {
namespace {

constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"  // PlayerPrefs::ValueType
    " value)";                 // no declared type: SQLite keeps the bound storage class
constexpr const char* kSetSql =
    "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
// The stored int is kept only when it is an int (type 0) and larger; one beyond int32
// stays stored and is answered as INT32_MAX.
constexpr const char* kSetAtLeastSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, 0, ?2) ON CONFLICT (key) DO UPDATE SET"
    " value = CASE WHEN type = 0 AND typeof(value) = 'integer' AND value > excluded.value"
    " THEN value ELSE excluded.value END,"
    " type = 0 RETURNING min(value, 2147483647)";
constexpr const char* kGetSql = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr const char* kHasSql = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
// An older table layout is renamed to this while its rows move to a current table.
constexpr const char* kMigrateSql[] = {"ALTER TABLE prefs RENAME TO prefs_migrating", kSchemaSql};
constexpr const char* kMigratedRowsSql = "SELECT * FROM prefs_migrating";
constexpr const char* kMigratedInsertSql =
    "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kMigratedDropSql = "DROP TABLE prefs_migrating";
// A locked file (another running copy of the game) is waited for this long, in ms.
constexpr int kBusyTimeoutMs = 500;

// Resets a statement and its bindings when a use of it ends, whatever the path.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int BindKey(sqlite3_stmt* statement, const std::string& key) {
  return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                           SQLITE_TRANSIENT);
}

bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// "20250131T235959Z": UTC, sortable, safe in file names.
std::string UtcTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

}  // namespace

PlayerPrefs::PlayerPrefs() = default;

PlayerPrefs::~PlayerPrefs() { CloseDatabase(); }

PlayerPrefs& PlayerPrefs::Instance() {
  static PlayerPrefs store;
  return store;
}

bool PlayerPrefs::Open(const std::filesystem::path& dataDir) {
  Close();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    Log::Error(
        "Preferences: cannot create the data folder '{}' ({}); keeping preferences in memory",
        dataDir.string(), ec.message());
    OpenInMemory();
    return false;
  }
  path_ = dataDir / kFileName;
  return OpenFile();
}

void PlayerPrefs::Close() {
  CloseDatabase();
  onFile_ = false;
  path_.clear();
}

bool PlayerPrefs::OpenFile() {
  OpenResult result = OpenDatabase(path_.string());
  if (result == OpenResult::Unusable && Exists(path_)) {
    if (MoveAside(path_)) result = OpenDatabase(path_.string());
  }
  if (result == OpenResult::Ok) {
    onFile_ = true;
    return true;
  }
  Log::Error("Preferences: cannot use '{}'{}; keeping preferences in memory for this run",
             path_.string(), result == OpenResult::Busy ? " (locked by another process)" : "");
  path_.clear();
  OpenInMemory();
  return false;
}

void PlayerPrefs::OpenInMemory() {
  onFile_ = false;
  if (OpenDatabase(":memory:") != OpenResult::Ok) {
    Log::Error("Preferences: cannot open an in-memory database; preference writes are dropped");
  }
}

PlayerPrefs::OpenResult PlayerPrefs::OpenDatabase(const std::string& location) {
  CloseDatabase();
  // Where files cannot be locked (the browser's virtual folder, one game per tab) the
  // unix VFS without locks, rather than locks that only pretend.
  const char* vfs = fileLocks_ ? nullptr : "unix-none";
  int rc = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (ApplySettingsAndCheck() && PrepareStatements()) return OpenResult::Ok;
    rc = sqlite3_errcode(db_);
  }
  Log::Error("Preferences: opening '{}' failed: {}", location,
             db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  CloseDatabase();
  return IsBusy(rc) ? OpenResult::Busy : OpenResult::Unusable;
}

bool PlayerPrefs::ApplySettingsAndCheck() {
  // The first statement reads the file header, so a file that is no database fails here.
  if (sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  // A valid header over damaged pages passes the above; quick_check reads every page.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
  bool healthy = false;
  if (sqlite3_step(check) == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    healthy = verdict && std::string(verdict) == "ok";
  }
  sqlite3_finalize(check);
  if (!healthy) {
    Log::Error("Preferences: integrity check of the database failed");
    return false;
  }
  if (!HasCurrentLayout() && !MigrateTable()) return false;
  return sqlite3_exec(db_, kSchemaSql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// True when there is no prefs table yet or it has exactly today's columns and key.
bool PlayerPrefs::HasCurrentLayout() {
  sqlite3_stmt* info = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &info, nullptr) != SQLITE_OK)
    return false;
  std::map<std::string, int> primaryKeyOf;
  while (sqlite3_step(info) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
    primaryKeyOf[name ? name : ""] = sqlite3_column_int(info, 5);
  }
  sqlite3_finalize(info);
  if (primaryKeyOf.empty()) return true;
  const std::map<std::string, int> current = {{"key", 1}, {"type", 0}, {"value", 0}};
  return primaryKeyOf == current;
}

bool PlayerPrefs::MigrateTable() {
  Log::Warning("Preferences: '{}' keeps its preferences in an older table layout; migrating it",
               path_.string());
  bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (const char* sql : kMigrateSql)
    ok = ok && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  int copied = 0;
  ok = ok && CopyMigratedRows(copied);
  ok = ok && sqlite3_exec(db_, kMigratedDropSql, nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    Log::Error("Preferences: migrating '{}' failed: {}", path_.string(), sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  Log::Warning("Preferences: migrated {} rows of '{}' to the current layout", copied,
               path_.string());
  return true;
}

// The old rows go over through bound values, whatever their column names: the key is
// the column "key" (else the first), the value "value" (else the first other than the
// key and "type"); the type follows the value's storage class. Rows without a key or a
// value are left behind; a key met twice keeps its last row.
bool PlayerPrefs::CopyMigratedRows(int& copied) {
  sqlite3_stmt* rows = nullptr;
  sqlite3_stmt* insert = nullptr;
  bool ok = sqlite3_prepare_v2(db_, kMigratedRowsSql, -1, &rows, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db_, kMigratedInsertSql, -1, &insert, nullptr) == SQLITE_OK;
  int keyColumn = -1;
  int valueColumn = -1;
  if (ok) {
    const int columns = sqlite3_column_count(rows);
    for (int c = 0; c < columns; ++c) {
      const std::string name = sqlite3_column_name(rows, c);
      if (name == "key") keyColumn = c;
      if (name == "value") valueColumn = c;
    }
    if (keyColumn < 0) keyColumn = 0;
    for (int c = 0; c < columns && valueColumn < 0; ++c) {
      if (c != keyColumn && std::string(sqlite3_column_name(rows, c)) != "type") valueColumn = c;
    }
    ok = valueColumn >= 0;
  }
  int rc = SQLITE_ROW;
  while (ok && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
    if (sqlite3_column_type(rows, keyColumn) == SQLITE_NULL) continue;
    ValueType type = ValueType::String;
    switch (sqlite3_column_type(rows, valueColumn)) {
      case SQLITE_INTEGER:
        type = ValueType::Int;
        break;
      case SQLITE_FLOAT:
        type = ValueType::Float;
        break;
      case SQLITE_NULL:
        continue;
      default:
        break;
    }
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, keyColumn));
    sqlite3_bind_text(insert, 1, key, sqlite3_column_bytes(rows, keyColumn), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, static_cast<int>(type));
    if (type == ValueType::String) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, valueColumn));
      sqlite3_bind_text(insert, 3, text, sqlite3_column_bytes(rows, valueColumn), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_value(insert, 3, sqlite3_column_value(rows, valueColumn));
    }
    ok = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
    copied += ok;
  }
  ok = ok && rc == SQLITE_DONE;
  sqlite3_finalize(rows);
  sqlite3_finalize(insert);
  return ok;
}

bool PlayerPrefs::PrepareStatements() {
  auto prepare = [this](const char* sql, sqlite3_stmt*& out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) == SQLITE_OK;
  };
  return prepare(kSetSql, statements_.set) && prepare(kSetAtLeastSql, statements_.setAtLeast) &&
         prepare(kGetSql, statements_.get) && prepare(kHasSql, statements_.has) &&
         prepare(kDeleteSql, statements_.remove) && prepare(kDeleteAllSql, statements_.removeAll);
}

void PlayerPrefs::CloseDatabase() {
  ++generation_;
  for (sqlite3_stmt** s : {&statements_.set, &statements_.setAtLeast, &statements_.get,
                           &statements_.has, &statements_.remove, &statements_.removeAll}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool PlayerPrefs::MoveAside(const std::filesystem::path& file) {
  std::string base = file.string() + ".corrupt-" + UtcTimestamp();
  std::string target = base;
  for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  if (ec) {
    Log::Error("Preferences: '{}' is corrupt or unreadable and could not be moved aside ({})",
               file.string(), ec.message());
    return false;
  }
  Log::Error("Preferences: '{}' is corrupt or unreadable; moved to '{}', starting a fresh store",
             file.string(), target);
  // A journal left beside the bad file belongs to it; it must not be replayed into the fresh one.
  for (const char* companion : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path side = file.string() + companion;
    if (Exists(side)) std::filesystem::rename(side, target + companion, ec);
  }
  return true;
}

void PlayerPrefs::EnsureDatabase() {
  if (db_) return;
  if (!warnedInMemory_) {
    Log::Warning(
        "Preferences: used before Open(dataDir); values are kept in memory and lost at exit");
    warnedInMemory_ = true;
  }
  OpenInMemory();
}

bool PlayerPrefs::RecoverFrom(int errorCode, const std::string& what) {
  if (!onFile_ || !IsCorruption(errorCode)) return false;
  Log::Error("Preferences: '{}' turned out corrupt while {}", path_.string(), what);
  CloseDatabase();
  onFile_ = false;
  if (!MoveAside(path_)) {
    path_.clear();
    OpenInMemory();
    return db_ != nullptr;
  }
  OpenFile();
  return db_ != nullptr;
}

bool PlayerPrefs::Execute(const std::string& what,
                          const std::function<int(const Statements&)>& attempt) {
  EnsureDatabase();
  if (!db_) return false;
  int rc = attempt(statements_);
  if (rc != SQLITE_OK && RecoverFrom(rc, what)) rc = attempt(statements_);
  if (rc == SQLITE_OK) return true;
  Log::Error("Preferences{}: {} failed: {}",
             path_.empty() ? std::string() : " '" + path_.string() + "'", what,
             db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  return false;
}

bool PlayerPrefs::RefusedByFault(const std::string& what) const {
  if (!writeFault_) return false;
  Log::Error("Preferences: {} failed: database or disk is full (injected fault)", what);
  return true;
}

bool PlayerPrefs::WriteValue(const std::string& key, ValueType type,
                             const std::function<int(sqlite3_stmt*)>& bindValue,
                             const std::string& valueAsString) {
  if (RefusedByFault("writing key " + LogText::Quote(key))) return false;
  bool written = Execute("writing key " + LogText::Quote(key), [&](const Statements& s) {
    StatementUse use(s.set);
    int rc = BindKey(s.set, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(s.set, 2, static_cast<int>(type));
    if (rc == SQLITE_OK) rc = bindValue(s.set);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.set);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  });
  if (written) {
    Committed();
    NotifyWrite(key, valueAsString);
  }
  return written;
}

void PlayerPrefs::ReadValue(const std::string& key, ValueType type,
                            const std::function<void(sqlite3_stmt*)>& readValue) {
  Execute("reading key " + LogText::Quote(key), [&](const Statements& s) {
    StatementUse use(s.get);
    int rc = BindKey(s.get, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.get);
    if (rc == SQLITE_ROW) {
      if (sqlite3_column_int(s.get, 0) == static_cast<int>(type)) readValue(s.get);
      return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  });
}

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
  WriteValue(
      key, ValueType::Int, [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); },
      std::to_string(value));
}

std::optional<std::int32_t> PlayerPrefs::SetIntAtLeast(const std::string& key, std::int32_t value) {
  std::int32_t stored = value;
  if (RefusedByFault("writing key " + LogText::Quote(key))) return std::nullopt;
  bool written = Execute("writing key " + LogText::Quote(key), [&](const Statements& s) {
    StatementUse use(s.setAtLeast);
    int rc = BindKey(s.setAtLeast, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(s.setAtLeast, 2, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.setAtLeast);
    if (rc == SQLITE_ROW) {
      stored = static_cast<std::int32_t>(sqlite3_column_int64(s.setAtLeast, 0));
      rc = sqlite3_step(s.setAtLeast);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  });
  if (!written) return std::nullopt;
  Committed();
  NotifyWrite(key, std::to_string(stored));
  return stored;
}

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
  std::int32_t result = defaultValue;
  ReadValue(key, ValueType::Int, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return;
    sqlite3_int64 stored = sqlite3_column_int64(s, 1);
    if (stored >= std::numeric_limits<std::int32_t>::min() &&
        stored <= std::numeric_limits<std::int32_t>::max()) {
      result = static_cast<std::int32_t>(stored);
    }
  });
  return result;
}

std::int64_t PlayerPrefs::GetInt64(const std::string& key, std::int64_t defaultValue) {
  std::int64_t result = defaultValue;
  ReadValue(key, ValueType::Int, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) result = sqlite3_column_int64(s, 1);
  });
  return result;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (std::isnan(value)) {
    // SQLite stores NaN as NULL, so it could never be read back.
    Log::Error("Preferences: refusing to store NaN for key {}", LogText::Quote(key));
    return;
  }
  WriteValue(
      key, ValueType::Float, [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); },
      fmt::format("{}", value));
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  float result = defaultValue;
  ReadValue(key, ValueType::Float, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) == SQLITE_FLOAT)
      result = static_cast<float>(sqlite3_column_double(s, 1));
  });
  return result;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  WriteValue(
      key, ValueType::String,
      [&value](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()),
                                 SQLITE_TRANSIENT);
      },
      value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  std::string result = defaultValue;
  ReadValue(key, ValueType::String, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    result.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
  });
  return result;
}

bool PlayerPrefs::HasKey(const std::string& key) {
  bool found = false;
  Execute("looking up key " + LogText::Quote(key), [&](const Statements& s) {
    StatementUse use(s.has);
    int rc = BindKey(s.has, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.has);
    found = rc == SQLITE_ROW;
    return (rc == SQLITE_ROW || rc == SQLITE_DONE) ? SQLITE_OK : rc;
  });
  return found;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  ++generation_;
  if (RefusedByFault("deleting key " + LogText::Quote(key))) return;
  const bool deleted = Execute("deleting key " + LogText::Quote(key), [&](const Statements& s) {
    StatementUse use(s.remove);
    int rc = BindKey(s.remove, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.remove);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  });
  if (deleted) Committed();
}

void PlayerPrefs::Committed() {
  if (onFile_ && commitHook_) commitHook_();
}

void PlayerPrefs::DeleteAll() {
  ++generation_;
  if (RefusedByFault("deleting all keys")) return;
  const bool deleted = Execute("deleting all keys", [&](const Statements& s) {
    StatementUse use(s.removeAll);
    int rc = sqlite3_step(s.removeAll);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  });
  if (deleted) Committed();
}

int PlayerPrefs::AddWriteListener(WriteListener listener) {
  int id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void PlayerPrefs::RemoveWriteListener(int id) { listeners_.erase(id); }

void PlayerPrefs::NotifyWrite(const std::string& key, const std::string& value) {
  ++generation_;
  // Copy so a listener may add or remove listeners while being called.
  auto listeners = listeners_;
  for (auto& [id, fn] : listeners) fn(key, value);
}

}  // namespace engine
