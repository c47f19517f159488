#include "core/runtime/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/runtime/file_access.h"
#include "core/runtime/io_error.h"

namespace zorv {
namespace {

// Enough for stale files of earlier runs that happened to have the same process id.
constexpr int kTempNameAttempts = 100;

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
    if (file_.valid()) return io_error::kNone;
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
  if (error_ != io_error::kNone) ::unlink(temp_path_.c_str());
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
