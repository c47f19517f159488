#include "core/settings/ini_file.h"

#include <array>

#include "core/runtime/line_reader.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

// The module's text files end their lines DOS-style.
constexpr std::string_view kLineEnd = "\r\n";

// A header need not start with "[": any line holding both brackets is one, and is never taken as
// a key line.
bool IsHeader(std::string_view line) {
  return line.find('[') != std::string_view::npos && line.find(']') != std::string_view::npos;
}

// The name is what lies between the line's first and last character, so "[PLANETS] " names
// "PLANETS]" and does not match.
bool HeaderNames(std::string_view line, std::string_view upper_section) {
  return UpperText(line.substr(1, line.size() - 2)) == upper_section;
}

bool IsComment(std::string_view line) { return !line.empty() && line.front() == ';'; }

std::string ValueOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return Trim(line.substr(equals + 1));
}

}  // namespace

bool IniReader::IniOpen(const std::string& file_name) {
  IniClose();
  TextLineReader file;
  if (file.Open(file_name) != 0) return false;
  std::string text;
  while (file.ReadLine(text)) {
    Line line;
    line.header = IsHeader(text);
    line.comment = IsComment(text);
    line.upper = UpperText(text);
    line.text = std::move(text);
    lines_.push_back(std::move(line));
  }
  open_ = true;
  return true;
}

void IniReader::IniClose() {
  lines_.clear();
  open_ = false;
}

std::string IniReader::FindKeyLine(std::string_view section, std::string_view key) const {
  const std::string upper_section = UpperText(section);
  auto line = lines_.begin();
  while (line != lines_.end() && !(line->header && HeaderNames(line->text, upper_section))) ++line;
  if (line == lines_.end()) return {};
  // The search runs on to the end of the file: later sections are searched too.
  const std::string upper_key = UpperText(key);
  for (++line; line != lines_.end(); ++line) {
    if (line->comment || line->header) continue;
    if (line->upper.find(upper_key) != std::string::npos) return line->text;
  }
  return {};
}

std::string IniReader::IniGetValue(std::string_view section, std::string_view key) const {
  return UpperText(ValueOf(FindKeyLine(section, key)));
}

std::string IniReader::IniGetValueKeepCase(std::string_view section, std::string_view key) const {
  return ValueOf(FindKeyLine(section, key));
}

bool IniWriter::IniCreate(const std::string& file_name) { return file_.Create(file_name) == 0; }

bool IniWriter::WriteLine(std::string_view text) {
  if (!file_.is_open()) return false;
  std::string line(text);
  line += kLineEnd;
  return file_.Write(line);
}

bool IniWriter::IniWriteSection(std::string_view name) {
  if (!file_.is_open()) return false;
  return WriteLine("") && WriteLine("[" + std::string(name) + "]");
}

bool IniWriter::IniWriteKey(std::string_view key, std::string_view value) {
  return WriteLine(RemoveSpaces(key) + "=" + Trim(value));
}

bool IniWriter::IniClose() { return file_.Commit() == 0; }

bool IniToBool(std::string_view value) {
  static constexpr std::array<std::string_view, 5> kTrue = {"TRUE", "YES", "Y", "1", "ON"};
  const std::string upper = UpperText(value);
  for (std::string_view word : kTrue) {
    if (upper == word) return true;
  }
  return false;
}

}  // namespace zorv
