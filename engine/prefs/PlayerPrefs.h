#pragma once
// The player's preferences: typed keys (int, float, string) kept in one SQLite
// database file, "prefs.db", in the data folder.
//
// Contract:
// - Every Set/Delete is its own committed transaction before the call returns; a
//   process killed right after a Set loses nothing.
// - A key holds one value of one type. Reading it as another type (or reading a key
//   that is absent) returns the caller's default. Setting a key as a new type replaces
//   the old value and type.
// - Keys and string values are stored byte for byte (any text, quotes, NULs included).
// - A database file that cannot be read as one (corrupt, not a database, unreadable) is
//   renamed to "prefs.db.corrupt-<UTC yyyymmddThhmmss>" with an error in the log, and a
//   fresh, empty store takes its place. A readable file whose prefs table has other
//   columns or another key (an older layout) is migrated in place instead: every row
//   with a key and a value is kept, typed by the value it holds. If even that fails the store keeps
//   working in memory (logged), so the game never stops over its preferences. Corruption met by a
//   later read or write is handled the same way, and that call is retried once.
// - SetFloat refuses NaN (logged): SQLite would store it as NULL.
// - Until Open is called the store lives in memory; the first use logs one warning.
//   Open starts over from the file: values kept in memory before it are dropped.
// - Main thread only.
// - After every committed write or delete on the file the commit hook runs (the
//   program sets Platform::Persist: the browser copies the file to IndexedDB).
// - Where the platform has no file locks (the browser's virtual folder) the program
//   calls SetFileLocks(false) before Open: SQLite then uses its VFS without locks.
//
// Game code reaches the program's store through the facade PlayerPrefs::Instance()
// (one process-wide store, opened on the data folder by the bootstrap):
//   PlayerPrefs::Instance().SetInt("curLevel", 12);
// Tests and tools may construct their own stores; each is independent.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PlayerPrefs {
 public:
  // Called after every committed Set: the key and the value as text (ints in decimal,
  // floats in their shortest round-trip form, strings verbatim). Deletes are not reported.
  using WriteListener =
      std::function<void(const std::string& key, const std::string& valueAsString)>;
  using CommitHook = std::function<void()>;

  static constexpr const char* kFileName = "prefs.db";

  PlayerPrefs();
  ~PlayerPrefs();
  PlayerPrefs(const PlayerPrefs&) = delete;
  PlayerPrefs& operator=(const PlayerPrefs&) = delete;

  // The process-wide store used by game code.
  static PlayerPrefs& Instance();

  // Opens (creating folder and file as needed) the store in `dataDir`, closing any store
  // open before. False when the folder or file could not be used: the store then runs
  // in memory and the reason is logged. Moving a corrupt file aside still returns true.
  bool Open(const std::filesystem::path& dataDir);
  // Closes the file; later calls use a fresh in-memory store.
  void Close();
  bool isOpenOnFile() const { return onFile_; }
  // The database file, empty while in memory.
  const std::filesystem::path& path() const { return path_; }

  void SetInt(const std::string& key, std::int32_t value);
  // Stores the larger of the int already stored and `value`, in one statement, so
  // another running copy of the game or a stale cache can never lower it (a value of
  // another type is replaced; a larger one beyond int32 is kept). Returns the value
  // now stored (at most INT32_MAX), or nothing when the write failed (logged).
  // Listeners hear the returned value.
  std::optional<std::int32_t> SetIntAtLeast(const std::string& key, std::int32_t value);
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
  // An int key as stored, beyond int32 too (GetInt gives the default for those).
  std::int64_t GetInt64(const std::string& key, std::int64_t defaultValue = 0);
  void SetFloat(const std::string& key, float value);
  float GetFloat(const std::string& key, float defaultValue = 0.f);
  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "");

  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  int AddWriteListener(WriteListener listener);
  void RemoveWriteListener(int id);
  // Replaces what runs after each committed change of the file (an empty hook: nothing).
  void SetCommitHook(CommitHook hook) { commitHook_ = std::move(hook); }
  // Whether SQLite locks the file (default); takes effect at the next Open.
  void SetFileLocks(bool locks) { fileLocks_ = locks; }

  // Fault injection for tests and the driver: while on, every write and delete fails
  // as on a full disk (logged, reported as failed); reads go on.
  void SetWriteFault(bool failWrites) { writeFault_ = failWrites; }
  bool writeFault() const { return writeFault_; }

  // Changes with every write, delete and change of database, so a caller may keep
  // what it read (a value wanted every frame) until this moves on.
  std::uint64_t generation() const { return generation_; }

 private:
  enum class ValueType : int { Int = 0, Float = 1, String = 2 };
  enum class OpenResult { Ok, Unusable, Busy };
  struct Statements {
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* setAtLeast = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
  };

  // Opens path_ (or memory) into db_ with the schema and statements ready.
  OpenResult OpenDatabase(const std::string& location);
  bool OpenFile();
  void OpenInMemory();
  void CloseDatabase();
  bool ApplySettingsAndCheck();
  bool HasCurrentLayout();
  bool MigrateTable();
  bool CopyMigratedRows(int& copied);
  // True (logged) while the write fault is on.
  bool RefusedByFault(const std::string& what) const;
  bool PrepareStatements();
  bool MoveAside(const std::filesystem::path& file);
  // Makes sure a database exists (in memory, with one warning, if Open was never called).
  void EnsureDatabase();
  // After a statement failed: moves a corrupt file aside and reopens. True if reopened.
  bool RecoverFrom(int errorCode, const std::string& what);
  // Runs `attempt` (which returns an SQLite result code, SQLITE_OK for success) once,
  // and once more after recovering from a corrupt file. Logs the final failure.
  bool Execute(const std::string& what, const std::function<int(const Statements&)>& attempt);
  bool WriteValue(const std::string& key, ValueType type,
                  const std::function<int(sqlite3_stmt*)>& bindValue,
                  const std::string& valueAsString);
  // Calls `readValue` with the "get" statement on its row when the key holds `type`.
  void ReadValue(const std::string& key, ValueType type,
                 const std::function<void(sqlite3_stmt*)>& readValue);
  void NotifyWrite(const std::string& key, const std::string& value);
  void Committed();

  sqlite3* db_ = nullptr;
  Statements statements_;
  std::filesystem::path path_;
  bool onFile_ = false;
  bool warnedInMemory_ = false;
  bool writeFault_ = false;
  int nextListenerId_ = 1;
  std::uint64_t generation_ = 0;
  std::map<int, WriteListener> listeners_;
  CommitHook commitHook_;
  bool fileLocks_ = true;
};

}  // namespace engine
