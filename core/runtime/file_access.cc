#include "core/runtime/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/runtime/io_error.h"

namespace zorv {
namespace {

int OpenFlags(const WriteOptions& options) {
  const int append = options.mode == WriteMode::kTruncate ? 0 : O_APPEND;
  return O_WRONLY | O_CLOEXEC | append;
}

// A new file: O_EXCL never follows a link, so a link planted after the look cannot redirect it.
int CreateNew(const std::string& path, const WriteOptions& options, UniqueFd& file) {
  const int fd = ::open(path.c_str(), OpenFlags(options) | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (fd < 0) return errno == EEXIST ? io_error::kAccessDenied : IoErrorFromErrno(errno, path);
  file.Reset(fd);
  return io_error::kNone;
}

bool Acceptable(const struct stat& info, bool through_link, const WriteOptions& options) {
  if (S_ISREG(info.st_mode)) return true;
  return options.allow_fifo && !through_link && S_ISFIFO(info.st_mode);
}

// The file as it is after opening must still be what the look before found acceptable.
int OpenExisting(const std::string& path, bool through_link, const WriteOptions& options,
                 UniqueFd& file) {
  UniqueFd fd(::open(path.c_str(), OpenFlags(options) | O_NONBLOCK));
  if (!fd.valid()) {
    // A FIFO without a reader; the file must be there, so ENOENT means a link went dangling.
    if (errno == ENXIO || errno == ENOENT) return io_error::kAccessDenied;
    return IoErrorFromErrno(errno, path);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !Acceptable(info, through_link, options)) {
    return io_error::kAccessDenied;
  }
  if (options.mode == WriteMode::kTruncate && S_ISREG(info.st_mode) &&
      ::ftruncate(fd.get(), 0) != 0) {
    return IoErrorFromErrno(errno, path);
  }
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  file = std::move(fd);
  return io_error::kNone;
}

}  // namespace

int OpenForWriting(const std::string& path, const WriteOptions& options, UniqueFd& file) {
  file.Reset();
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0) {
    if (errno != ENOENT || options.mode == WriteMode::kAppendExisting) {
      return IoErrorFromErrno(errno, path);
    }
    return CreateNew(path, options, file);
  }
  const bool through_link = S_ISLNK(entry.st_mode);
  // What a link leads to is looked at before it is opened: opening some devices acts on them.
  struct stat target = entry;
  if (through_link && ::stat(path.c_str(), &target) != 0) return io_error::kAccessDenied;
  if (!Acceptable(target, through_link, options)) return io_error::kAccessDenied;
  return OpenExisting(path, through_link, options, file);
}

int ReplacementTarget(const std::string& path, std::string& target) {
  target.clear();
  if (path.empty()) return io_error::kFileNotFound;
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0) {
    if (errno != ENOENT) return IoErrorFromErrno(errno, path);
    target = path;
    return io_error::kNone;
  }
  if (S_ISREG(entry.st_mode)) {
    target = path;
    return io_error::kNone;
  }
  struct stat info {};
  if (!S_ISLNK(entry.st_mode) || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return io_error::kAccessDenied;
  }
  // A sysop may keep the file elsewhere and link to it: the new file replaces the one the link
  // names, and the link stays.
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(path, error);
  if (error) return io_error::kAccessDenied;
  target = resolved.string();
  return io_error::kNone;
}

bool FileExists(std::string_view path) {
  if (path.find_first_not_of(' ') == std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  struct stat info {};
  return ::stat(std::string(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace zorv
