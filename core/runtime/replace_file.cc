#include "core/runtime/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/runtime/file_access.h"
#include "core/runtime/io_error.h"

namespace zorv {
namespace {

// Enough for stale files of earlier runs that happened to have the same process id.
constexpr int kTempNameAttempts = 100;

// The new file takes the permissions and owner of the file it replaces: a settings file the
// sysop made private (it holds the faction's password) stays private, and a file of the game's
// account stays that account's when root replaces it. An owner that cannot be given (not root)
// stays the writer's.
void TakeOverAttributes(int file, const std::string& replaced) {
  struct stat info {};
  if (::stat(replaced.c_str(), &info) != 0) return;
  (void)::fchmod(file, info.st_mode & 07777);
  (void)!::fchown(file, info.st_uid, info.st_gid);
}

// The rename is made lasting with the folder that holds the name.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) (void)::fsync(dir.get());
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
  // Refused now what the rename at the end must not replace: a folder, a device, a FIFO, or a
  // link to anything but a regular file.
  const int refused = ReplacementTarget(path, path_);
  if (refused != io_error::kNone) return Fail(refused);
  const std::string stem = path_ + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    temp_path_ = stem + std::to_string(attempt) + ".tmp";
    // Mode 0666 less the umask: the same permissions as a file created in place.
    file_.Reset(::open(temp_path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file_.valid()) {
      TakeOverAttributes(file_.get(), path_);
      return io_error::kNone;
    }
    if (errno != EEXIST) break;
  }
  const int number = IoErrorFromErrno(errno, path);
  temp_path_.clear();
  return Fail(number);
}

bool FileReplacer::Write(std::string_view bytes) {
  if (!file_.valid()) {
    Fail(io_error::kFileNotOpen);
    return false;
  }
  if (error_ != io_error::kNone) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(file_.get(), bytes.data(), bytes.size());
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
  if (!file_.valid()) return Fail(io_error::kFileNotOpen);
  if (error_ == io_error::kNone && ::fsync(file_.get()) != 0) Fail(IoErrorFromErrno(errno, path_));
  const int closed = file_.Close();
  if (closed != 0 && error_ == io_error::kNone) Fail(IoErrorFromErrno(closed, path_));
  if (error_ == io_error::kNone && ::rename(temp_path_.c_str(), path_.c_str()) != 0) {
    Fail(IoErrorFromErrno(errno, path_));
  }
  if (error_ != io_error::kNone) {
    ::unlink(temp_path_.c_str());
  } else {
    SyncFolderOf(path_);
  }
  temp_path_.clear();
  return error_;
}

void FileReplacer::Discard() {
  if (!file_.valid()) return;
  file_.Reset();
  ::unlink(temp_path_.c_str());
  temp_path_.clear();
}

}  // namespace zorv
