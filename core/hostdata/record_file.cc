#include "core/hostdata/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/runtime/io_error.h"

namespace zorv {

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

int RecordFile::Open(const std::string& path) {
  if (fd_ >= 0) Close();
  path_ = path;
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return IoErrorFromErrno(errno, path);
  fd_ = fd;
  const int result = Load();
  if (result != io_error::kNone) {
    ::close(fd_);
    fd_ = -1;
  }
  return result;
}

int RecordFile::Create(const std::string& path) {
  if (fd_ >= 0) Close();
  path_ = path;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0664);
  if (fd < 0) return IoErrorFromErrno(errno, path);
  fd_ = fd;
  content_.clear();
  return io_error::kNone;
}

int RecordFile::Close() {
  if (fd_ < 0) return io_error::kFileNotOpen;
  const int result = ::close(fd_) == 0 ? io_error::kNone : IoErrorFromErrno(errno, path_);
  fd_ = -1;
  content_.clear();
  return result;
}

int RecordFile::Load() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return IoErrorFromErrno(errno, path_);
  if (S_ISDIR(st.st_mode)) return io_error::kAccessDenied;
  content_.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < content_.size()) {
    const ssize_t n =
        ::pread(fd_, content_.data() + done, content_.size() - done, static_cast<off_t>(done));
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

int RecordFile::CheckOpen() const { return fd_ >= 0 ? io_error::kNone : io_error::kFileNotOpen; }

int RecordFile::Read(int32_t number, uint8_t* record) const {
  if (fd_ < 0) return io_error::kFileNotOpen;
  const std::size_t offset = static_cast<std::size_t>(number) * record_size_;
  if (number < 0 || offset + record_size_ > content_.size()) return io_error::kDiskReadError;
  std::memcpy(record, content_.data() + offset, record_size_);
  return io_error::kNone;
}

int RecordFile::Write(int32_t number, const uint8_t* record) {
  if (fd_ < 0) return io_error::kFileNotOpen;
  if (number < 0) return io_error::kDiskWriteError;
  const std::size_t offset = static_cast<std::size_t>(number) * record_size_;
  ssize_t written;
  do {
    written = ::pwrite(fd_, record, record_size_, static_cast<off_t>(offset));
  } while (written < 0 && errno == EINTR);
  if (written != static_cast<ssize_t>(record_size_)) {
    const int error = written < 0 ? errno : ENOSPC;
    // A record cut short at the end of the file is taken back; in place nothing was allocated,
    // so nothing was cut.
    if (offset + record_size_ > content_.size()) {
      [[maybe_unused]] const int ignored = ::ftruncate(fd_, static_cast<off_t>(content_.size()));
    }
    const int mapped = IoErrorFromErrno(error, path_);
    return mapped == io_error::kDiskReadError ? io_error::kDiskWriteError : mapped;
  }
  if (offset + record_size_ > content_.size()) content_.resize(offset + record_size_, 0);
  std::memcpy(content_.data() + offset, record, record_size_);
  return io_error::kNone;
}

}  // namespace zorv
