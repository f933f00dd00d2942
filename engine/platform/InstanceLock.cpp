/*
 * Holds a data folder for one process through flock on the folder's own descriptor. Acquire drops
 * any earlier lock, creates the folder, opens it, locks it and then probes that it can be written.
 * fd_ is set only after all of that passed, so the failures after the open close the descriptor
 * themselves, and Release can take a negative fd_ to mean that nothing is held.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

bool IsReadOnlyError(int code) { return code == EROFS || code == EACCES || code == EPERM; }

std::string ReadOnlyMessage(const std::filesystem::path& folder) {
  return "the data folder " + folder.string() +
         " is read-only; the game cannot keep its progress there (start it with another "
         "--data-dir)";
}

// A file made and removed again: the only sure test, since root passes access(W_OK).
int WriteProbeError(const std::filesystem::path& folder) {
  // mkstemp replaces the X's in place, so afterwards probe holds the real name that unlink needs.
  std::string probe = (folder / ".trickpath-write-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
}

}  // namespace

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& folder,
                                           std::string& error) {
  Release();
  // Nothing to lock against where files take no locks (the browser: one game per tab).
  if (!Platform::HasFileLocks()) return Result::Acquired;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    const bool readOnly = IsReadOnlyError(ec.value());
    error = readOnly ? ReadOnlyMessage(folder)
                     : folder.string() + ": cannot be created (" + ec.message() + ")";
    return readOnly ? Result::ReadOnly : Result::Unusable;
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = folder.string() + ": cannot be opened (" + std::strerror(errno) + ")";
    return Result::Unusable;
  }
  // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for the other game
  // to exit.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    error = busy ? "Trick Path is already running with the data folder " + folder.string() +
                       "; close it first, or start this one with another --data-dir"
                 : folder.string() + ": cannot be locked (" + std::strerror(errno) + ")";
    ::close(fd);
    return busy ? Result::Busy : Result::Unusable;
  }
  // Probed only under the lock, so a start that ends in Busy makes no probe file.
  if (int code = WriteProbeError(folder)) {
    const bool readOnly = IsReadOnlyError(code);
    error = readOnly ? ReadOnlyMessage(folder)
                     : folder.string() + ": cannot be written (" + std::strerror(code) + ")";
    ::close(fd);
    return readOnly ? Result::ReadOnly : Result::Unusable;
  }
  // From here on Release closes the descriptor.
  fd_ = fd;
  return Result::Acquired;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
