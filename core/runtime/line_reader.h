#ifndef ZORV_CORE_RUNTIME_LINE_READER_H_
#define ZORV_CORE_RUNTIME_LINE_READER_H_

// The module's own text files (ZORVASHI.INI, ZORVASHI.DAT, ...) are read line by line, every
// line into a text of at most 255 characters. Sysops edit these files by hand with any editor, so
// carriage return and line feed, a lone line feed and a lone carriage return all end a line, the
// last line needs no line end, and any byte, NUL included, is plain data.

#include <array>
#include <cstddef>
#include <string>

#include "core/runtime/unique_fd.h"

namespace zorv {

class TextLineReader {
 public:
  TextLineReader() = default;
  ~TextLineReader();
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  // Opens the file for reading from its first line; returns 0, or the I/O error number (a folder
  // gives "access denied", as DOS refuses to open one). An open file is closed first.
  int Open(const std::string& path);
  bool is_open() const { return file_.valid(); }
  // Back to the first line.
  void Rewind();
  // The next line without its line end, cut to 255 characters (the rest of a longer line is
  // skipped). False at the end of the file, on a read error, or when no file is open; a line cut
  // short by a read error is not returned.
  bool ReadLine(std::string& line);
  void Close();
  // Whether a read failed, or no file is open: ReadLine's false then means no end of file.
  bool failed() const { return failed_; }

 private:
  bool Fill();

  UniqueFd file_;
  std::array<char, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool after_cr_ = false;  // a carriage return ended the last line; a line feed next belongs to it
  bool failed_ = false;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_LINE_READER_H_
