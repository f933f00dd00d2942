#pragma once
// One running game per data folder: two games writing the same preferences would
// lose progress. Acquire takes an advisory lock (flock) on the folder itself, held
// until the lock is destroyed (the system drops it too if the process dies). A lock
// file could be deleted under a running game, letting a second one in; the folder
// cannot be removed while it holds the game's files.
// Where the platform has no file locks (Platform::HasFileLocks) Acquire succeeds
// without one.
//
//   engine::InstanceLock lock;
//   if (lock.Acquire(dataDir, error) != engine::InstanceLock::Result::Acquired) { print error;
//   exit; }
#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
 public:
  enum class Result {
    Acquired,
    Busy,      // another game holds the folder
    ReadOnly,  // the folder (or where it would be made) cannot be written
    Unusable,  // any other reason, named in the error
  };

  InstanceLock() = default;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // Creates the folder when missing. Anything but Acquired sets `error`.
  Result Acquire(const std::filesystem::path& folder, std::string& error);
  bool held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace engine
