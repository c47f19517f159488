#ifndef ZORV_CORE_RUNTIME_REPLACE_FILE_H_
#define ZORV_CORE_RUNTIME_REPLACE_FILE_H_

// Writes a whole file so that readers only ever see the old file or the complete new one: the
// bytes go to a fresh file beside it, which is renamed over the old one once everything has
// reached the disk. A run that stops or fails half-way leaves the old file (or none) in place,
// never a half-written one that the other programs would read as missing settings.

#include <string>
#include <string_view>

#include "core/runtime/unique_fd.h"

namespace zorv {

class FileReplacer {
 public:
  FileReplacer() = default;
  // An uncommitted file is discarded.
  ~FileReplacer();
  FileReplacer(const FileReplacer&) = delete;
  FileReplacer& operator=(const FileReplacer&) = delete;

  // Starts the new file for path; returns 0 or the I/O error number. A file still open is
  // discarded first. Where path is a link to a regular file, that file is replaced and the link
  // stays; anything else that is not a regular file is "access denied" and stays as it was.
  int Create(const std::string& path);
  bool is_open() const { return file_.valid(); }
  // False when no file is open or the write failed; a failed write also fails the commit.
  bool Write(std::string_view bytes);
  // Puts the new file in place of the old one and closes it; returns 0 or the I/O error number,
  // in which case the old file is untouched and the new one gone.
  int Commit();
  // Drops the new file; the old one is untouched.
  void Discard();
  // The error number of the last failure, 0 when there was none.
  int error() const { return error_; }

 private:
  int Fail(int number);

  std::string path_;
  std::string temp_path_;
  UniqueFd file_;
  int error_ = 0;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_REPLACE_FILE_H_
