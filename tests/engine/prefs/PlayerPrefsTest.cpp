/*
 * Tests the key and value store for player data, which lives in an SQLite file inside a data
 * folder and falls back to memory when no file can be used. Many tests write through one
 * PlayerPrefs object, let it close and read through a second one, so that the values must have
 * come from the file. Others use forked processes, a raw SQLite connection or prepared file
 * contents to provoke crashes, locks, damage and old table layouts. The fixture gives each test
 * its own folder and records log lines, because several failures are reported there rather than
 * through a return value.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/LogRecorder.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged, including NULs, so that files can be compared exactly.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A fresh data folder per test, and the log lines written during it.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  int CountLog(LogLevel level) const {
    int n = 0;
    // The comparison yields 0 or 1, which is added to the count.
    for (auto& [l, text] : log.lines) n += l == level;
    return n;
  }
  static std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& entry : fs::directory_iterator(folder)) {
      // With a start position of 0, rfind can match just at the beginning of the name, so this is
      // a prefix test. The live prefs.db does not match.
      if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0)
        out.push_back(entry.path());
    }
    return out;
  }

  testsupport::ScratchDir scratch{"tp-prefs"};
  fs::path dir = scratch.path();
  testsupport::LogRecorder log;
};

TEST_F(PlayerPrefsTest, ValuesRoundTripAndSurviveReopen) {
  // The explicit length keeps the NUL and the b after it. Built from the literal alone, the string
  // would end after a.
  const std::string withNul("a\0b", 3);
  {
    PlayerPrefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    EXPECT_TRUE(prefs.isOpenOnFile());
    prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
    prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
    prefs.SetFloat("tenth", 0.1f);
    prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
    prefs.SetString("text", "Ni hao \xe4\xbd\xa0\xe5\xa5\xbd");
    prefs.SetString("nul", withNul);
    prefs.SetString("empty", "");
    prefs.SetInt("overwritten", 1);
    prefs.SetInt("overwritten", 2);
  }
  PlayerPrefs reopened;
  ASSERT_TRUE(reopened.Open(dir));
  // The defaults passed here differ from the stored values, so a lost entry cannot look like a
  // success.
  EXPECT_EQ(reopened.GetInt("min", 7), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reopened.GetInt("max", 7), std::numeric_limits<std::int32_t>::max());
  // Compared exactly and not within a tolerance: the float must come back without loss.
  EXPECT_EQ(reopened.GetFloat("tenth", 7.f), 0.1f);
  EXPECT_EQ(reopened.GetFloat("inf", 7.f), std::numeric_limits<float>::infinity());
  EXPECT_EQ(reopened.GetString("text", "x"), "Ni hao \xe4\xbd\xa0\xe5\xa5\xbd");
  EXPECT_EQ(reopened.GetString("nul", "x"), withNul);
  EXPECT_EQ(reopened.GetString("empty", "x"), "");
  // An empty string is a stored value, distinct from a missing key.
  EXPECT_TRUE(reopened.HasKey("empty"));
  EXPECT_EQ(reopened.GetInt("overwritten"), 2);
  EXPECT_EQ(CountLog(LogLevel::Error), 0);
}

// A key read as a type it does not hold, or absent, yields the caller's default.
TEST_F(PlayerPrefsTest, MissingKeyOrOtherTypeReturnsDefault) {
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  prefs.SetInt("i", 5);
  prefs.SetFloat("f", 2.5f);
  prefs.SetString("s", "12");
  using Read = std::function<bool(PlayerPrefs&, const std::string& key)>;  // true: got the default
  // -99 is stored nowhere, so getting it back means that the default was used. The two readers
  // below work the same way with their own markers.
  const Read asInt = [](PlayerPrefs& p, const std::string& k) { return p.GetInt(k, -99) == -99; };
  const Read asFloat = [](PlayerPrefs& p, const std::string& k) {
    return p.GetFloat(k, -9.5f) == -9.5f;
  };
  const Read asString = [](PlayerPrefs& p, const std::string& k) {
    return p.GetString(k, "dflt") == "dflt";
  };
  const std::vector<std::tuple<const char*, const char*, Read>> cases = {
      {"i", "float", asFloat},   {"i", "string", asString},    {"f", "int", asInt},
      {"f", "string", asString}, {"s", "int", asInt},          {"s", "float", asFloat},
      {"absent", "int", asInt},  {"absent", "float", asFloat}, {"absent", "string", asString}};
  for (auto& [key, readAs, read] : cases) {
    EXPECT_TRUE(read(prefs, key)) << key << " read as " << readAs;
  }
  // A new type replaces the old value and type.
  prefs.SetString("i", "now text");
  EXPECT_EQ(prefs.GetInt("i", -1), -1);
  EXPECT_EQ(prefs.GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  prefs.SetInt("a", 1);
  prefs.SetString("b", "two");
  prefs.SetFloat("c", 3.f);
  prefs.DeleteKey("a");
  // Deleting a key that does not exist must do no harm to the others.
  prefs.DeleteKey("never-there");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 9), 9);
  EXPECT_TRUE(prefs.HasKey("b"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
  prefs.SetInt("after", 4);  // the store still works after clearing
  // The same object is closed and opened again, which checks that the deletions reached the file
  // and that a closed store can be reused.
  prefs.Close();
  ASSERT_TRUE(prefs.Open(dir));
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_EQ(prefs.GetInt("after"), 4);
}

// The child writes and is killed without closing anything; the parent finds every value.
TEST_F(PlayerPrefsTest, WritesSurviveAKilledProcess) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log::SetEchoToStderr(false);
    auto* prefs = new PlayerPrefs();  // never deleted: nothing closes the database
    // The exit codes tell the failures apart: 2 means the store did not open, 3 that the signal
    // did not end the child.
    if (!prefs->Open(dir)) _exit(2);
    prefs->SetInt("level", 17);
    prefs->SetString("name", "killed");
    prefs->SetInt("level", 18);
    // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything. What the
    // parent finds must have been written by the setters themselves.
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  EXPECT_EQ(prefs.GetInt("level"), 18);
  EXPECT_EQ(prefs.GetString("name"), "killed");
  // A store that was not closed properly must not be taken for a damaged one and moved aside.
  EXPECT_TRUE(CorruptCopies(dir).empty());
}

TEST_F(PlayerPrefsTest, SqlLikeKeysAndValuesAreStoredVerbatim) {
  // Besides quotes and SQL fragments the list holds a placeholder, a key with a NUL inside, the
  // empty key, and two keys that differ just in case.
  const std::vector<std::string> keys = {"'; DROP TABLE prefs; --",
                                         "\" OR 1=1 --",
                                         "?1",
                                         "key'); DELETE FROM prefs; --",
                                         std::string("nul\0inside", 10),
                                         "",
                                         "Key",
                                         "key"};
  {
    PlayerPrefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    // The index makes the values unique. If keys were compared without regard to case, reading
    // "Key" would give "key#7" instead of "Key#6".
    for (std::size_t i = 0; i < keys.size(); ++i)
      prefs.SetString(keys[i], keys[i] + "#" + std::to_string(i));
  }
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(prefs.GetString(keys[i]), keys[i] + "#" + std::to_string(i));
  }
  EXPECT_FALSE(prefs.HasKey("nul"));  // the embedded NUL is part of the key
  prefs.DeleteKey("'; DROP TABLE prefs; --");
  EXPECT_FALSE(prefs.HasKey("'; DROP TABLE prefs; --"));
  EXPECT_TRUE(prefs.HasKey("?1"));
}

// Bad files of several kinds are moved aside byte for byte; a fresh store replaces them.
TEST_F(PlayerPrefsTest, CorruptFileIsMovedAsideAndAFreshStoreWorks) {
  std::string realHeader;
  {
    PlayerPrefs prefs;
    ASSERT_TRUE(prefs.Open(dir / "template"));
    // Four values of 3000 bytes make 12000 bytes, enough to push the file past the 8192 bytes
    // required below and spread it over several database pages.
    for (int i = 0; i < 4; ++i) prefs.SetString("k" + std::to_string(i), std::string(3000, 'v'));
  }
  realHeader = ReadFile(dir / "template" / PlayerPrefs::kFileName);
  ASSERT_GT(realHeader.size(), 8192u);
  std::string damagedPages = realHeader;
  // An SQLite file starts with a header of 100 bytes. Leaving that intact and overwriting the rest
  // gives a file that looks like a database until its pages are read.
  for (std::size_t i = 100; i < damagedPages.size(); ++i) damagedPages[i] = static_cast<char>(0xA5);

  const std::vector<std::pair<const char*, std::string>> badFiles = {
      {"plain text", std::string(5000, 'x')},
      {"valid header, damaged pages", damagedPages},
      {"truncated header", realHeader.substr(0, 50)},
  };
  for (auto& [what, bytes] : badFiles) {
    SCOPED_TRACE(what);
    // Named after the case, so the copies and stores of different cases do not mix.
    fs::path data = dir / what;
    fs::create_directories(data);
    WriteFile(data / PlayerPrefs::kFileName, bytes);
    log.lines.clear();
    {
      PlayerPrefs prefs;
      // Opening succeeds even though the old content is lost, because a new file takes its place.
      // The loss shows in the log and in the copy.
      EXPECT_TRUE(prefs.Open(data));
      EXPECT_TRUE(prefs.isOpenOnFile());
      EXPECT_FALSE(prefs.HasKey("k1"));
      prefs.SetInt("fresh", 1);
    }
    EXPECT_GE(CountLog(LogLevel::Error), 1);
    std::vector<fs::path> copies = CorruptCopies(data);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), bytes);
    // Finding the value through a new object proves that the replacement store is kept in the file
    // and not in memory.
    PlayerPrefs again;
    ASSERT_TRUE(again.Open(data));
    EXPECT_EQ(again.GetInt("fresh"), 1);
  }
}

TEST_F(PlayerPrefsTest, UsedBeforeOpenKeepsValuesInMemoryAndWarnsOnce) {
  PlayerPrefs prefs;
  prefs.SetInt("a", 3);
  prefs.SetString("b", "x");
  EXPECT_EQ(prefs.GetInt("a"), 3);
  EXPECT_EQ(prefs.GetString("b"), "x");
  EXPECT_FALSE(prefs.isOpenOnFile());
  // Two writes and two reads before this line produce a single warning between them.
  EXPECT_EQ(CountLog(LogLevel::Warning), 1);
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(PlayerPrefsTest, UnusableFolderFallsBackToMemory) {
  // A regular file stands where a parent folder would be needed, so the path below cannot be
  // created, whatever the user's rights.
  WriteFile(dir / "file", "not a folder");
  PlayerPrefs prefs;
  // False tells the caller that nothing will be kept on disk, yet the object goes on working in
  // memory, as the last lines check.
  EXPECT_FALSE(prefs.Open(dir / "file" / "sub"));
  EXPECT_GE(CountLog(LogLevel::Error), 1);
  prefs.SetInt("still", 1);
  EXPECT_EQ(prefs.GetInt("still"), 1);
}

TEST_F(PlayerPrefsTest, WriteListenersSeeCommittedSetsUntilRemoved) {
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  std::vector<std::pair<std::string, std::string>> seen;
  int id = prefs.AddWriteListener([&](const std::string& k, const std::string& v) {
    seen.emplace_back(k, v);
    // Reading the key back from inside the listener checks the order: first the write, then the
    // notification.
    EXPECT_TRUE(prefs.HasKey(k)) << "listener ran before the write was stored";
  });
  prefs.SetInt("i", -12);
  prefs.SetFloat("f", 0.1f);
  prefs.SetString("s", "hello");
  prefs.DeleteKey("i");
  prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());  // refused, not reported
  prefs.RemoveWriteListener(id);
  prefs.SetInt("after", 1);
  using Seen = std::vector<std::pair<std::string, std::string>>;
  // Values arrive as text, with the float 0.1f written as "0.1" and not with its binary tail. The
  // deletion, the refused NaN and the write after removal leave no entry.
  EXPECT_EQ(seen, (Seen{{"i", "-12"}, {"f", "0.1"}, {"s", "hello"}}));
  EXPECT_FALSE(prefs.HasKey("nan"));
}

// The browser copies the file to IndexedDB in the commit hook: by then the change
// must be in the file, and every change must call it.
TEST_F(PlayerPrefsTest, TheCommitHookRunsAfterEveryChangeIsInTheFile) {
  PlayerPrefs memory;
  int memoryCommits = 0;
  memory.SetCommitHook([&] { ++memoryCommits; });
  memory.SetInt("k", 1);
  EXPECT_EQ(memoryCommits, 0) << "nothing to copy while the store is in memory";

  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  std::vector<std::string> onDisk;  // what another reader of the file sees at each call
  // The hook opens a second store on the same file while the first is still inside its call. It
  // sees the new value just when the change has been committed by then.
  prefs.SetCommitHook([&] {
    PlayerPrefs reader;
    ASSERT_TRUE(reader.Open(dir));
    onDisk.push_back(std::to_string(reader.GetInt("level", -1)) + "/" +
                     reader.GetString("name", "-"));
  });
  prefs.SetInt("level", 3);
  prefs.SetString("name", "a");
  prefs.SetIntAtLeast("level", 5);
  prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());  // refused: nothing changed
  prefs.DeleteKey("name");
  prefs.DeleteAll();
  // Entries are level and name after each successful change: level 3 without a name, name a, level
  // raised to 5, name deleted, everything deleted. Six calls were made, and the refused NaN is the
  // one without an entry.
  EXPECT_EQ(onDisk, (std::vector<std::string>{"3/-", "3/a", "5/a", "5/-", "-1/-"}));
}

// The browser's folder takes no locks: the store opens through SQLite's VFS without
// them and keeps what it is given.
TEST_F(PlayerPrefsTest, TheStoreWorksWithoutFileLocks) {
  {
    PlayerPrefs prefs;
    // Set before Open, because the choice affects how the database file is opened.
    prefs.SetFileLocks(false);
    ASSERT_TRUE(prefs.Open(dir));
    EXPECT_TRUE(prefs.isOpenOnFile());
    prefs.SetInt("level", 7);
    EXPECT_EQ(prefs.SetIntAtLeast("level", 9), 9);
  }
  PlayerPrefs again;
  again.SetFileLocks(false);
  ASSERT_TRUE(again.Open(dir));
  EXPECT_EQ(again.GetInt("level"), 9);
  EXPECT_EQ(CountLog(LogLevel::Error), 0);
}

// The progress write: the larger of stored and new survives, whatever was there before.
TEST_F(PlayerPrefsTest, SetIntAtLeastKeepsTheLarger) {
  // A row prepares the key with before, calls SetIntAtLeast with value, and expects stored both as
  // the result and as what is read back.
  struct Row {
    const char* name;
    std::function<void(PlayerPrefs&)> before;
    std::int32_t value;
    std::int32_t stored;
  };
  const Row rows[] = {
      {"absent", [](PlayerPrefs&) {}, 3, 3},
      {"larger stored", [](PlayerPrefs& p) { p.SetInt("k", 6); }, 2, 6},
      {"equal stored", [](PlayerPrefs& p) { p.SetInt("k", 6); }, 6, 6},
      {"smaller stored", [](PlayerPrefs& p) { p.SetInt("k", 2); }, 6, 6},
      {"negative stored", [](PlayerPrefs& p) { p.SetInt("k", -5); }, 1, 1},
      {"string stored", [](PlayerPrefs& p) { p.SetString("k", "99"); }, 4, 4},
      {"float stored", [](PlayerPrefs& p) { p.SetFloat("k", 9.f); }, 4, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlayerPrefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    // The rows share one file, so the key left by the previous row has to be removed.
    prefs.DeleteAll();
    row.before(prefs);
    std::vector<std::string> heard;
    // Added after the preparation, so that just the call under test is heard.
    prefs.AddWriteListener([&](const std::string&, const std::string& v) { heard.push_back(v); });
    EXPECT_EQ(prefs.SetIntAtLeast("k", row.value), row.stored);
    EXPECT_EQ(prefs.GetInt("k", -100), row.stored);
    // The listener receives the value that stands afterwards, even if the call did not raise it.
    // With 6 stored and 2 passed in, it hears "6".
    EXPECT_EQ(heard, std::vector<std::string>{std::to_string(row.stored)});
  }
}

// Two copies of the game on one data folder: the one that cached less cannot lower it.
TEST_F(PlayerPrefsTest, SecondProcessCannotLowerAnIntKeptAtLeast) {
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  ASSERT_EQ(prefs.SetIntAtLeast("progress", 2), 2);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log::SetEchoToStderr(false);
    // The child opens its own store instead of using the inherited prefs, because an SQLite
    // connection must not be used across a fork. Leaving with _exit also keeps the child from
    // closing the inherited one.
    PlayerPrefs other;
    if (!other.Open(dir)) _exit(2);
    _exit(other.SetIntAtLeast("progress", 6) == 6 ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // This object last wrote 2, but the child has since stored 6. Answering 6 to a request for 3
  // shows that the comparison uses the file's current value and not a remembered one.
  EXPECT_EQ(prefs.SetIntAtLeast("progress", 3), 6) << "a stale cache of 2 wins level 2";
  EXPECT_EQ(prefs.GetInt("progress"), 6);
}

TEST_F(PlayerPrefsTest, SetIntAtLeastReportsAWriteThatFailed) {
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  sqlite3* locker = nullptr;
  ASSERT_EQ(sqlite3_open((dir / PlayerPrefs::kFileName).string().c_str(), &locker), SQLITE_OK);
  // The exclusive transaction of this second connection keeps prefs from writing until it is
  // committed.
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // An empty result tells the caller that nothing was stored, which no number could say without
  // ambiguity.
  EXPECT_EQ(prefs.SetIntAtLeast("progress", 4), std::nullopt);
  EXPECT_GE(CountLog(LogLevel::Error), 1);
  sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(locker);
  // The failure leaves no lasting state behind: the same object writes normally once the lock is
  // gone, without being reopened.
  EXPECT_EQ(prefs.SetIntAtLeast("progress", 4), 4);
  EXPECT_EQ(prefs.GetInt("progress"), 4);
}

}  // namespace

namespace {

// The write fault refuses every write and delete as a full disk would; reads go on.
TEST_F(PlayerPrefsTest, WriteFaultRefusesWritesUntilCleared) {
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  prefs.SetInt("kept", 3);
  prefs.SetWriteFault(true);
  EXPECT_EQ(prefs.SetIntAtLeast("progress", 4), std::nullopt);
  prefs.SetString("s", "x");
  prefs.DeleteKey("kept");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("progress"));
  EXPECT_FALSE(prefs.HasKey("s"));
  EXPECT_EQ(prefs.GetInt("kept"), 3);
  // One error per refused call: SetIntAtLeast, SetString, DeleteKey and DeleteAll.
  EXPECT_EQ(CountLog(LogLevel::Error), 4);
  prefs.SetWriteFault(false);
  EXPECT_EQ(prefs.SetIntAtLeast("progress", 4), 4);
}

// A huge key in an error is quoted in part, with its length.
TEST_F(PlayerPrefsTest, AHugeKeyIsCutInTheLog) {
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  Log::SetEchoToStderr(false);
  // The NaN is there to provoke an error that names the key. The key is 1 << 20 = 1048576 bytes
  // long, the number looked for in the message.
  prefs.SetFloat(std::string(1 << 20, 'k'), std::numeric_limits<float>::quiet_NaN());
  Log::SetEchoToStderr(true);
  ASSERT_EQ(log.lines.size(), 1u);
  // The limit applies to the complete message, so the quoted part of the key must be shorter
  // still.
  EXPECT_LT(log.lines[0].second.size(), 300u);
  EXPECT_NE(log.lines[0].second.find("(1048576 bytes)"), std::string::npos) << log.lines[0].second;
}

// An int beyond int32 stays readable whole and is never lowered by SetIntAtLeast.
TEST_F(PlayerPrefsTest, IntBeyondInt32IsReadWholeAndKept) {
  const fs::path file = dir / PlayerPrefs::kFileName;
  {
    PlayerPrefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    prefs.SetInt("progress", 1);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  // The value is 2 to the power of 40. It is written with raw SQL because SetInt takes a 32-bit
  // number.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 1099511627776 WHERE key = 'progress'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  EXPECT_EQ(prefs.GetInt64("progress"), 1099511627776LL);
  // A number that does not fit gives the default instead of a truncated value, which here would be
  // 0, the low 32 bits.
  EXPECT_EQ(prefs.GetInt("progress", -1), -1);
  // The stored number is larger than 5 and stays, but the result type cannot hold it, so the
  // answer is capped at 2147483647. The next line checks that the file was not reduced to that
  // cap.
  EXPECT_EQ(prefs.SetIntAtLeast("progress", 5), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(prefs.GetInt64("progress"), 1099511627776LL);
}

// A readable prefs table of another layout is migrated in place, not moved aside.
TEST_F(PlayerPrefsTest, OlderTableLayoutsAreMigrated) {
  struct Layout {
    const char* name;
    const char* sql;
  };
  // The layouts cover three problems: types that have to be derived from the values, a key that
  // occurs twice, and columns that go by other names. For the repeated key 7 must survive, not 3.
  // A row whose value is NULL is not carried over as a key.
  const Layout layouts[] = {
      {"no type column",
       "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
       "INSERT INTO prefs VALUES ('CurGameLevel', 7), ('lang', 'English'), ('vol', 0.5)"},
      {"key not unique",
       "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
       "INSERT INTO prefs VALUES ('CurGameLevel', 0, 3), ('CurGameLevel', 0, 7),"
       " ('lang', 2, 'English'), ('vol', 1, 0.5), (NULL, 0, 1)"},
      {"other column names",
       "CREATE TABLE prefs (name TEXT PRIMARY KEY, data, extra);"
       "INSERT INTO prefs VALUES ('CurGameLevel', 7, 'x'), ('lang', 'English', 'y'),"
       " ('vol', 0.5, NULL), ('gone', NULL, 1)"},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const fs::path data = dir / layout.name;
    fs::create_directories(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / PlayerPrefs::kFileName).string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, layout.sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the store opens the file, so that this connection cannot hold a lock on it.
    sqlite3_close(db);
    {
      PlayerPrefs prefs;
      ASSERT_TRUE(prefs.Open(data));
      EXPECT_EQ(prefs.GetInt("CurGameLevel"), 7);
      EXPECT_EQ(prefs.GetString("lang"), "English");
      EXPECT_FLOAT_EQ(prefs.GetFloat("vol"), 0.5f);
      EXPECT_FALSE(prefs.HasKey("gone"));
      prefs.SetInt("fresh", 1);
    }
    EXPECT_TRUE(CorruptCopies(data).empty());
    // The second opening meets the file after migration and must find both the old value and the
    // one written since.
    PlayerPrefs again;
    ASSERT_TRUE(again.Open(data));
    EXPECT_EQ(again.GetInt("fresh"), 1);
    EXPECT_EQ(again.GetInt("CurGameLevel"), 7);
  }
}

}  // namespace
