/*
 * Names and makes the numbered backups of the settings file. NextBackupName takes the lowest free
 * number, checking each name with lstat so that broken links count as taken. KeepBackup then keeps
 * the current file under that name, by hard link or, when linking fails, by a byte copy, through a
 * temporary name that is renamed into place.
 */
#include "config/numbered_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "core/runtime/io_error.h"
#include "core/runtime/unique_fd.h"

namespace zorv::config {
namespace {

// Loops because write may take only part of the buffer; EINTR retries, and a write of zero bytes
// sets errno to EIO so the caller still has a reason.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies source into a new file at target with the source's permissions; 0 or the errno value.
int CopyFile(const std::string& source, const std::string& target) {
  UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (!in.valid() || ::fstat(in.get(), &info) != 0) return errno;
  // O_EXCL refuses a target that already exists, and mode 0600 keeps the partial copy private
  // until fchmod gives it the source's permissions.
  UniqueFd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!out.valid()) return errno;
  std::array<char, 8192> buffer{};
  int failure = 0;
  while (failure == 0) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure = errno;
    // A read of 0 bytes is end of file and leaves failure at 0; a read error stops the loop with
    // its errno kept.
    if (n <= 0) break;
    if (!WriteAll(out.get(), buffer.data(), static_cast<std::size_t>(n))) failure = errno;
  }
  if (failure == 0 && ::fchmod(out.get(), info.st_mode & 07777) != 0) failure = errno;
  if (failure == 0 && ::fsync(out.get()) != 0) failure = errno;
  // A close failure counts only when nothing failed earlier; any failure removes the half-made
  // copy.
  const int closed = out.Close();
  if (failure == 0) failure = closed;
  if (failure != 0) ::unlink(target.c_str());
  return failure;
}

}  // namespace

bool HasDirectoryEntry(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string BackupFileName(int number) {
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "ZORVASHI.%03d", number);
  return name.data();
}

std::string NextBackupName(const std::filesystem::path& folder) {
  for (int number = 0; number < kLastBackupNumber; ++number) {
    if (!HasDirectoryEntry(folder / BackupFileName(number))) return BackupFileName(number);
  }
  return BackupFileName(kLastBackupNumber);
}

int KeepBackup(const std::string& source, const std::string& backup) {
  // Made under a name of its own first, so that an earlier ZORVASHI.999 is replaced whole.
  const std::string temp = backup + "." + std::to_string(::getpid()) + ".tmp";
  ::unlink(temp.c_str());
  if (::link(source.c_str(), temp.c_str()) != 0) {
    const int copy_failure = CopyFile(source, temp);
    if (copy_failure != 0) return IoErrorFromErrno(copy_failure, backup);
  }
  if (::rename(temp.c_str(), backup.c_str()) != 0) {
    const int number = IoErrorFromErrno(errno, backup);
    ::unlink(temp.c_str());
    return number;
  }
  return io_error::kNone;
}

}  // namespace zorv::config
