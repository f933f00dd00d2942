#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/InstanceLock.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path TempDir() {
  std::string pattern = (fs::temp_directory_path() / "tp-lock-XXXXXX").string();
  return mkdtemp(pattern.data());
}

// Whether another process could take the folder's lock now.
bool OtherProcessGetsIt(const fs::path& dir) {
  pid_t child = fork();
  if (child == 0) {
    InstanceLock lock;
    std::string error;
    _exit(lock.Acquire(dir, error) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InstanceLockTest, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstCloses) {
  const fs::path dir = TempDir();
  const fs::path other = TempDir();
  {
    InstanceLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(dir, error)) << error;
    EXPECT_FALSE(OtherProcessGetsIt(dir));
    EXPECT_TRUE(OtherProcessGetsIt(other));  // another folder is another game

    InstanceLock second;
    EXPECT_FALSE(second.Acquire(dir, error));  // also within one process
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
  }
  EXPECT_TRUE(OtherProcessGetsIt(dir));
  fs::remove_all(dir);
  fs::remove_all(other);
}

}  // namespace
