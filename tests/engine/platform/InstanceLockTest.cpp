/*
 * Tests the lock that keeps two running games off the same data folder. A helper forks a child
 * that tries to take the lock and reports the outcome through its exit status, so the tests see
 * the lock as a separate process does. They cover release by destructor and by an explicit call,
 * deletion of the folder's contents, and folders that cannot be written.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/InstanceLock.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Whether another process could take the folder's lock now.
bool OtherProcessGetsIt(const fs::path& dir) {
  pid_t child = fork();
  if (child == 0) {
    InstanceLock lock;
    std::string error;
    // _exit ends the child without running the destructors and exit handlers it inherited from the
    // test process.
    _exit(lock.Acquire(dir, error) == InstanceLock::Result::Acquired ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal has no exit status and counts as not having got the lock.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InstanceLockTest, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstCloses) {
  const testsupport::ScratchDir scratch("tp-lock");
  const testsupport::ScratchDir otherScratch("tp-lock");
  const fs::path& dir = scratch.path();
  const fs::path& other = otherScratch.path();
  {
    InstanceLock first;
    std::string error;
    ASSERT_EQ(first.Acquire(dir, error), InstanceLock::Result::Acquired) << error;
    EXPECT_FALSE(OtherProcessGetsIt(dir));
    EXPECT_TRUE(OtherProcessGetsIt(other));  // another folder is another game

    InstanceLock second;
    EXPECT_EQ(second.Acquire(dir, error), InstanceLock::Result::Busy);  // also within one process
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
  }
  // Nothing called Release here: leaving the block destroyed first, and that alone has to free the
  // folder.
  EXPECT_TRUE(OtherProcessGetsIt(dir));
}

// What lies in the folder can be deleted under a running game; the lock stays.
TEST(InstanceLockTest, DeletingTheFolderContentsDoesNotFreeIt) {
  const testsupport::ScratchDir scratch("tp-lock");
  const fs::path& dir = scratch.path();
  InstanceLock first;
  std::string error;
  ASSERT_EQ(first.Acquire(dir, error), InstanceLock::Result::Acquired) << error;
  std::ofstream(dir / "trickpath.lock") << "";
  std::ofstream(dir / "prefs.db") << "";
  // A lock tied to a file inside the folder would be lost here, because another process could
  // create and lock a new file of the same name.
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  EXPECT_FALSE(OtherProcessGetsIt(dir));
  first.Release();
  EXPECT_TRUE(OtherProcessGetsIt(dir));
}

// Root writes through file modes, so there only a read-only mount shows this
// (tests/support/storage_faults.sh).
TEST(InstanceLockTest, AReadOnlyFolderIsReportedAsSuch) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a folder of mode 0555";
  const testsupport::ScratchDir scratch("tp-lock");
  const fs::path& dir = scratch.path();
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  InstanceLock lock;
  std::string error;
  EXPECT_EQ(lock.Acquire(dir, error), InstanceLock::Result::ReadOnly);
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  // The inner folder does not exist, and it cannot be created inside one without write permission.
  // That must give the same result as locking the read-only folder itself.
  EXPECT_EQ(lock.Acquire(dir / "inner", error), InstanceLock::Result::ReadOnly);
  // The checks above are EXPECT, which goes on after a failure, so this line is still reached and
  // the folder becomes writable again.
  fs::permissions(dir, fs::perms::owner_all);
}

}  // namespace
