#ifndef ZORV_CORE_SESSION_RUN_LOCK_H_
#define ZORV_CORE_SESSION_RUN_LOCK_H_

#include <string>

#include "core/runtime/unique_fd.h"

namespace zorv {

// One program at a time in a module folder: an exclusive lock on a lock file there, held for the
// whole run and given up by the system when the process ends, however it ends. The file itself
// stays; only the lock counts.
class RunLock {
 public:
  enum class Result { kAcquired, kHeldElsewhere, kFailed };

  // Creates the file when missing (a regular file only, as every file the programs write) and
  // takes the lock without waiting. On kFailed, error() holds the I/O error number.
  Result Acquire(const std::string& path);
  void Release() { file_.Reset(); }
  bool held() const { return file_.valid(); }
  int error() const { return error_; }

 private:
  UniqueFd file_;
  int error_ = 0;
};

}  // namespace zorv

#endif  // ZORV_CORE_SESSION_RUN_LOCK_H_
