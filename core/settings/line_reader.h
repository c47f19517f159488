#ifndef ZORV_CORE_SETTINGS_LINE_READER_H_
#define ZORV_CORE_SETTINGS_LINE_READER_H_

// The module's own text files (ZORVASHI.INI, ZORVASHI.DAT) are read line by line the way the
// DOS original read them: every line goes into a text of at most 255 characters. Sysops edit these
// files by hand with any editor, so carriage return and line feed, a lone line feed and a lone
// carriage return all end a line, the last line needs no line end, and any byte, NUL included,
// is plain data.

#include <array>
#include <cstddef>
#include <string>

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
  bool is_open() const { return fd_ >= 0; }
  // Back to the first line.
  void Rewind();
  // The next line without its line end, cut to 255 characters (the rest of a longer line is
  // skipped). False at the end of the file, on a read error, or when no file is open; a line cut
  // short by a read error is not returned.
  bool ReadLine(std::string& line);
  void Close();

 private:
  bool Fill();

  int fd_ = -1;
  std::array<char, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool after_cr_ = false;  // a carriage return ended the last line; a line feed next belongs to it
  bool failed_ = false;
};

}  // namespace zorv

#endif  // ZORV_CORE_SETTINGS_LINE_READER_H_
