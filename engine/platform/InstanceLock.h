#pragma once
// One running game per data folder: two games writing the same preferences would
// lose progress. Acquire takes an advisory lock on <folder>/trickpath.lock, held
// until the lock is destroyed (the system drops it too if the process dies). Where
// the platform has no file locks (Platform::HasFileLocks) Acquire succeeds without one.
//
//   engine::InstanceLock lock;
//   if (!lock.Acquire(dataDir, error)) { print error; exit; }
#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "trickpath.lock";

  InstanceLock() = default;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // False with `error` set when another process holds the folder or it cannot be used.
  bool Acquire(const std::filesystem::path& folder, std::string& error);
  bool held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace engine
