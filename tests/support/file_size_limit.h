#ifndef ZORV_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_
#define ZORV_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_

#include <signal.h>
#include <sys/resource.h>

namespace zorv::testing {

// A disk that is full from a given size on, for this process only: while the object lives, a
// write that would reach past `bytes` in any file fails ("file too large", which the programs
// report as a disk write error) or is cut short at the limit. Tests use it instead of a device,
// so that they touch nothing outside their own folder.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_limit_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_limit_{};
  sighandler_t old_handler_ = SIG_DFL;
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_
