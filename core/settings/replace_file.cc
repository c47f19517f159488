#include "core/settings/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/runtime/io_error.h"

namespace zorv {
namespace {

// Enough for stale files of earlier runs that happened to have the same process id.
constexpr int kTempNameAttempts = 100;

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A sysop may keep the file elsewhere and link to it: the rename must replace the file the link
// names, not the link.
std::string LinkTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target.string();
}

}  // namespace

FileReplacer::~FileReplacer() { Discard(); }

int FileReplacer::Fail(int number) {
  error_ = number;
  return number;
}

int FileReplacer::Create(const std::string& path) {
  Discard();
  error_ = io_error::kNone;
  // The rename at the end could not replace a folder; refuse it now, as creating the file would.
  if (path.empty() || IsFolder(path)) return Fail(io_error::kAccessDenied);
  path_ = LinkTarget(path);
  const std::string stem = path_ + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    temp_path_ = stem + std::to_string(attempt) + ".tmp";
    // Mode 0666 less the umask: the same permissions as a file created in place.
    fd_ = ::open(temp_path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) return io_error::kNone;
    if (errno != EEXIST) break;
  }
  const int number = IoErrorFromErrno(errno, path);
  temp_path_.clear();
  return Fail(number);
}

bool FileReplacer::Write(std::string_view bytes) {
  if (fd_ < 0) {
    Fail(io_error::kFileNotOpen);
    return false;
  }
  if (error_ != io_error::kNone) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(n < 0 ? IoErrorFromErrno(errno, path_) : io_error::kDiskWriteError);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int FileReplacer::Commit() {
  if (fd_ < 0) return Fail(io_error::kFileNotOpen);
  if (error_ == io_error::kNone && ::fsync(fd_) != 0) Fail(IoErrorFromErrno(errno, path_));
  if (::close(fd_) != 0 && error_ == io_error::kNone) Fail(IoErrorFromErrno(errno, path_));
  fd_ = -1;
  if (error_ == io_error::kNone && ::rename(temp_path_.c_str(), path_.c_str()) != 0) {
    Fail(IoErrorFromErrno(errno, path_));
  }
  if (error_ != io_error::kNone) ::unlink(temp_path_.c_str());
  temp_path_.clear();
  return error_;
}

void FileReplacer::Discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temp_path_.c_str());
  fd_ = -1;
  temp_path_.clear();
}

}  // namespace zorv
