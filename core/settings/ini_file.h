#ifndef ZORV_CORE_SETTINGS_INI_FILE_H_
#define ZORV_CORE_SETTINGS_INI_FILE_H_

// The INI library of ZORVASHI.INI: a reader for the four reading programs and the editor, and a
// writer for the editor. Sysops edit the file by hand, so the reader's matching is forgiving in
// exactly the ways the DOS original was, and sysops' files depend on it: keys and sections match
// regardless of case, a key is found anywhere in its line and even in a later section.

#include <string>
#include <string_view>

#include "core/settings/line_reader.h"
#include "core/settings/replace_file.h"

namespace zorv {

class IniReader {
 public:
  // True when the file could be opened for reading. An open file is closed first.
  bool IniOpen(const std::string& file_name);
  // The key's value, upper-cased, without leading and trailing spaces; empty when no file is
  // open, the section or the key is absent, or the key's line has no "=". Every lookup reads the
  // file from its first line.
  std::string IniGetValue(std::string_view section, std::string_view key);
  // The same value with its letter case as written; the matching is the same. Linux paths need it.
  std::string IniGetValueKeepCase(std::string_view section, std::string_view key);
  void IniClose() { file_.Close(); }
  bool is_open() const { return file_.is_open(); }

 private:
  // The line that holds the key, as read; empty when there is none.
  std::string FindKeyLine(std::string_view section, std::string_view key);

  TextLineReader file_;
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
