#include "core/hostdata/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/runtime/io_error.h"

namespace zorv {

namespace {

// Only a regular file is a game file: a FIFO or a device in a game file's place (or a link to
// one) would read as an empty file, and writes to /dev/null would seem to succeed and be lost.
// What a path leads to is looked at before it is opened, since opening some devices acts on them.
bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

int RecordFile::Open(const std::string& path) {
  Close();
  path_ = path;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return IoErrorFromErrno(errno, path);
  if (!S_ISREG(info.st_mode)) return io_error::kAccessDenied;
  file_.Reset(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
  if (!file_.valid()) return IoErrorFromErrno(errno, path);
  const int result = Load();
  if (result != io_error::kNone) file_.Reset();
  return result;
}

int RecordFile::Create(const std::string& path) {
  Close();
  path_ = path;
  // A new file is made only where nothing is (O_EXCL never follows a link); an existing regular
  // file is emptied in place.
  file_.Reset(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0664));
  if (file_.valid()) return io_error::kNone;
  if (errno != EEXIST) return IoErrorFromErrno(errno, path);
  if (!IsRegularFile(path)) return io_error::kAccessDenied;
  file_.Reset(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
  const int result = file_.valid() ? Load() : IoErrorFromErrno(errno, path);
  if (result == io_error::kNone && ::ftruncate(file_.get(), 0) == 0) {
    content_.clear();
    return io_error::kNone;
  }
  file_.Reset();
  content_.clear();
  return result != io_error::kNone ? result : IoErrorFromErrno(errno, path);
}

int RecordFile::Close() {
  if (!file_.valid()) return io_error::kFileNotOpen;
  const int error = file_.Close();
  content_.clear();
  return error == 0 ? io_error::kNone : IoErrorFromErrno(error, path_);
}

int RecordFile::Load() {
  struct stat st {};
  if (::fstat(file_.get(), &st) != 0) return IoErrorFromErrno(errno, path_);
  if (!S_ISREG(st.st_mode)) return io_error::kAccessDenied;
  ::fcntl(file_.get(), F_SETFL, ::fcntl(file_.get(), F_GETFL) & ~O_NONBLOCK);
  content_.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < content_.size()) {
    const ssize_t n = ::pread(file_.get(), content_.data() + done, content_.size() - done,
                              static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      content_.clear();
      return n < 0 ? IoErrorFromErrno(errno, path_) : io_error::kDiskReadError;
    }
    done += static_cast<std::size_t>(n);
  }
  return io_error::kNone;
}

int32_t RecordFile::RecordCount() const {
  const std::size_t count = content_.size() / record_size_;
  return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

int RecordFile::CheckOpen() const {
  return file_.valid() ? io_error::kNone : io_error::kFileNotOpen;
}

int RecordFile::Read(int32_t number, uint8_t* record) const {
  if (!file_.valid()) return io_error::kFileNotOpen;
  const std::size_t offset = static_cast<std::size_t>(number) * record_size_;
  if (number < 0 || offset + record_size_ > content_.size()) return io_error::kDiskReadError;
  std::memcpy(record, content_.data() + offset, record_size_);
  return io_error::kNone;
}

// A write cut short left part of the new record on disk. Past the end of the file, the file is cut
// back to its old end; in place (a full disk does not cut those, but a network file system may),
// the old record is written again, so that the record reads as it was.
void RecordFile::TakeBack(std::size_t offset) {
  if (offset + record_size_ > content_.size()) {
    [[maybe_unused]] const int ignored =
        ::ftruncate(file_.get(), static_cast<off_t>(content_.size()));
    return;
  }
  ssize_t written;
  do {
    written =
        ::pwrite(file_.get(), content_.data() + offset, record_size_, static_cast<off_t>(offset));
  } while (written < 0 && errno == EINTR);
}

int RecordFile::Write(int32_t number, const uint8_t* record) {
  if (!file_.valid()) return io_error::kFileNotOpen;
  if (number < 0) return io_error::kDiskWriteError;
  const std::size_t offset = static_cast<std::size_t>(number) * record_size_;
  ssize_t written;
  do {
    written = ::pwrite(file_.get(), record, record_size_, static_cast<off_t>(offset));
  } while (written < 0 && errno == EINTR);
  if (written != static_cast<ssize_t>(record_size_)) {
    const int error = written < 0 ? errno : ENOSPC;
    if (written > 0) TakeBack(offset);
    const int mapped = IoErrorFromErrno(error, path_);
    return mapped == io_error::kDiskReadError ? io_error::kDiskWriteError : mapped;
  }
  if (offset + record_size_ > content_.size()) content_.resize(offset + record_size_, 0);
  std::memcpy(content_.data() + offset, record, record_size_);
  return io_error::kNone;
}

}  // namespace zorv
