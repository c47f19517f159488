#ifndef ZORV_CORE_SETTINGS_INI_FILE_H_
#define ZORV_CORE_SETTINGS_INI_FILE_H_

// The INI library of ZORVASHI.INI: a reader for the four reading programs and the editor, and a
// writer for the editor. Sysops edit the file by hand and their files depend on the reader's
// forgiving matching: keys and sections match regardless of case, a key is found anywhere in its
// line and even in a later section.

#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/replace_file.h"

namespace zorv {

class IniReader {
 public:
  // Reads the whole file when it can be opened for reading, and then returns true; an earlier
  // file is forgotten first. Every lookup then works on what was read.
  bool IniOpen(const std::string& file_name);
  // The key's value, upper-cased, without leading and trailing spaces; empty when no file is
  // open, the section or the key is absent, or the key's line has no "=". The search starts at
  // the first line naming the section and runs on through later sections.
  std::string IniGetValue(std::string_view section, std::string_view key) const;
  // The same value with its letter case as written; the matching is the same. Linux paths need it.
  std::string IniGetValueKeepCase(std::string_view section, std::string_view key) const;
  void IniClose();
  bool is_open() const { return open_; }

 private:
  struct Line {
    std::string text;   // as read, at most 255 characters
    std::string upper;  // upper-cased, for matching
    bool header = false;
    bool comment = false;
  };

  // The line that holds the key, as read; empty when there is none.
  std::string FindKeyLine(std::string_view section, std::string_view key) const;

  std::vector<Line> lines_;
  bool open_ = false;
};

class IniWriter {
 public:
  // Starts the file empty, replacing any earlier file when it is closed; true on success. Until
  // then the earlier file stays as it was, and a writer dropped without IniClose leaves it so.
  bool IniCreate(const std::string& file_name);
  // An empty line, then "[" name "]". False when no file is open for writing or the write failed.
  bool IniWriteSection(std::string_view name);
  // The key with every space removed, "=", and the value without leading and trailing spaces.
  // False when no file is open for writing or the write failed.
  bool IniWriteKey(std::string_view key, std::string_view value);
  // Puts the file in place; false when it or any write failed, and then the earlier file stays.
  bool IniClose();
  bool is_open() const { return file_.is_open(); }
  // The I/O error number of the last failure, 0 when there was none.
  int error() const { return file_.error(); }

 private:
  bool WriteLine(std::string_view text);

  FileReplacer file_;
};

// True for exactly "TRUE", "YES", "Y", "1" and "ON", in any letter case.
bool IniToBool(std::string_view value);

}  // namespace zorv

#endif  // ZORV_CORE_SETTINGS_INI_FILE_H_
