/*
 * Takes the run lock by opening the lock file for appending, which keeps its contents, and asking
 * flock for an exclusive lock without blocking.
 */
#include "core/session/run_lock.h"

#include <sys/file.h>

#include <cerrno>

#include "core/runtime/file_access.h"
#include "core/runtime/io_error.h"

namespace zorv {

RunLock::Result RunLock::Acquire(const std::string& path) {
  Release();
  UniqueFd file;
  error_ = OpenForWriting(path, WriteOptions{.mode = WriteMode::kAppend}, file);
  if (error_ != io_error::kNone) return Result::kFailed;
  int locked;
  // Retried when a signal interrupts the call.
  do {
    locked = ::flock(file.get(), LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // Another open descriptor holds the lock.
    if (errno == EWOULDBLOCK) return Result::kHeldElsewhere;
    error_ = IoErrorFromErrno(errno, path);
    return Result::kFailed;
  }
  // Only a success keeps the descriptor; on failure the local one closes.
  file_ = std::move(file);
  return Result::kAcquired;
}

}  // namespace zorv
