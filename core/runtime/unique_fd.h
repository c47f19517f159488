#ifndef ZORV_CORE_RUNTIME_UNIQUE_FD_H_
#define ZORV_CORE_RUNTIME_UNIQUE_FD_H_

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zorv {

// An open file descriptor that closes itself: every file the programs open is held by one, so
// that no path through the code can leak one or close one twice.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { Reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  // Gives up ownership without closing.
  int Release() { return std::exchange(fd_, -1); }
  // Closes the descriptor held (errors ignored) and takes fd.
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes the descriptor held; 0, or the errno of a failed close (a write the system had
  // buffered may only fail here). Closing nothing succeeds.
  int Close() {
    if (fd_ < 0) return 0;
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_UNIQUE_FD_H_
