#include "core/runtime/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/runtime/io_error.h"
#include "core/runtime/text.h"

namespace zorv {

TextLineReader::~TextLineReader() { Close(); }

int TextLineReader::Open(const std::string& path) {
  Close();
  // Non-blocking so that a FIFO put in the file's place cannot hang an unattended run while it is
  // opened; then only a regular file is read: a folder, a pipe or a device (an endless /dev/zero)
  // is refused as DOS refuses what is no file.
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return IoErrorFromErrno(errno, path);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return io_error::kAccessDenied;
  file_ = std::move(file);
  Rewind();
  return io_error::kNone;
}

void TextLineReader::Rewind() {
  next_ = end_ = 0;
  after_cr_ = false;
  failed_ = !file_.valid() || ::lseek(file_.get(), 0, SEEK_SET) != 0;
}

bool TextLineReader::Fill() {
  ssize_t n;
  do {
    n = ::read(file_.get(), buffer_.data(), buffer_.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) failed_ = true;
  if (n <= 0) return false;
  next_ = 0;
  end_ = static_cast<std::size_t>(n);
  return true;
}

bool TextLineReader::ReadLine(std::string& line) {
  line.clear();
  bool has_bytes = false;
  while (!failed_) {
    if (next_ == end_ && !Fill()) return has_bytes && !failed_;
    const char c = buffer_[next_++];
    if (after_cr_) {
      after_cr_ = false;
      if (c == '\n') continue;
    }
    if (c == '\r') {
      after_cr_ = true;
      return true;
    }
    if (c == '\n') return true;
    has_bytes = true;
    if (line.size() < kMaxText) line.push_back(c);
  }
  return false;
}

void TextLineReader::Close() {
  file_.Reset();
  failed_ = true;
}

}  // namespace zorv
