#ifndef ZORV_CORE_RUNTIME_FILE_ACCESS_H_
#define ZORV_CORE_RUNTIME_FILE_ACCESS_H_

// How the programs open the files they write. They often run as root from cron in a folder that
// other accounts may write to, so a file is written only when it is a regular file: a symbolic
// link is followed only when it leads to one, and nothing is ever written through a link to a
// device, a FIFO, a socket or a folder, nor created at the far end of a dangling link. Refusals
// are "access denied" (5), reported on each file's usual error path. Results are the I/O error
// numbers of io_error.h, 0 for success.

#include <string>
#include <string_view>

#include "core/runtime/unique_fd.h"

namespace zorv {

enum class WriteMode {
  kTruncate,        // created when missing, emptied otherwise
  kAppend,          // created when missing, written at its end otherwise
  kAppendExisting,  // written at its end; a missing file is "file not found"
};

struct WriteOptions {
  WriteMode mode = WriteMode::kAppend;
  // A FIFO that stands in the file's place itself (not through a link) is taken: the log may be
  // piped to a logger. It is opened without waiting for a reader, and fails when there is none.
  bool allow_fifo = false;
};

// Opens path for writing under the rule above.
int OpenForWriting(const std::string& path, const WriteOptions& options, UniqueFd& file);

// Where a whole-file replacement of path must put the new file: path itself when nothing or a
// regular file is there, the regular file a link leads to, and otherwise nothing ("access
// denied": a folder, a device, a FIFO, a socket, a dangling link or a link to any of those).
int ReplacementTarget(const std::string& path, std::string& target);

// Whether path names a regular file (through links). An empty or blank name names none, and so
// does one with an embedded NUL, which the system would read as a shorter name.
bool FileExists(std::string_view path);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_FILE_ACCESS_H_
