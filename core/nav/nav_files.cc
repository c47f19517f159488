/*
 * Formats, writes and reads the three navigation files. The text builders produce whole file
 * contents with CR LF line ends, and WriteNavFile hands each one to a FileReplacer, returning the
 * Create or Commit error. The readers go through TextLineReader, turning missing lines into 0 and
 * an out-of-range limit into 255.
 */
#include "core/nav/nav_files.h"

#include "core/hostdata/game_config_record.h"
#include "core/nav/course.h"
#include "core/nav/space_lanes.h"
#include "core/runtime/io_error.h"
#include "core/runtime/line_reader.h"
#include "core/runtime/replace_file.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The number on the next line; 0 when there is none.
int32_t ReadNumberLine(TextLineReader& file) {
  std::string line;
  return file.ReadLine(line) ? TextToNumber(line) : 0;
}

}  // namespace

SpecialPortSectors SpecialPortsOf(const GameConfigRecord& config) {
  return {config.SpecialPort(1), config.SpecialPort(2), config.SpecialPort(3)};
}

std::string LaneFileText(const std::vector<uint16_t>& sectors) {
  std::string text;
  for (uint16_t s : sectors) {
    text += std::to_string(s);
    text += kLineEnd;
  }
  return text;
}

std::string PortFileText(const SpecialPortSectors& ports) {
  std::string text;
  for (uint16_t port : ports) {
    // Right-aligned to width 4, so port 45 becomes "  45".
    text += IntToText(port, 4);
    text += kLineEnd;
  }
  return text;
}

std::string HopsFileText(int32_t max_course_length) {
  return IntToText(max_course_length, 3) + std::string(kLineEnd);
}

int WriteNavFile(const std::string& path, std::string_view text) {
  FileReplacer file;
  const int error = file.Create(path);
  if (error != io_error::kNone) return error;
  file.Write(text);
  return file.Commit();
}

int32_t ReadHopsFile(const std::string& path) {
  TextLineReader file;
  // A file that cannot be opened gives the default of 255 without reading anything.
  if (file.Open(path) != io_error::kNone) return kDefaultMaxCourseLength;
  return CourseLengthFromValue(ReadNumberLine(file));
}

bool ReadLaneFile(const std::string& path, SpaceLanes& lanes) {
  lanes.Clear();
  TextLineReader file;
  if (file.Open(path) != io_error::kNone) return false;
  std::string line;
  while (file.ReadLine(line)) {
    const int32_t sector = TextToNumber(line);
    // The range check comes before the narrowing cast, so 70000 is skipped instead of wrapping to
    // 4464.
    if (sector > 0 && sector <= 0xFFFF) lanes.Add(static_cast<uint16_t>(sector));
  }
  return true;
}

int ReadPortFile(const std::string& path, std::array<int32_t, 3>& numbers) {
  numbers.fill(0);
  TextLineReader file;
  const int error = file.Open(path);
  if (error != io_error::kNone) return error;
  // ReadNumberLine returns 0 once the lines run out, so a one-line file reads as {A, 0, 0}.
  for (int32_t& number : numbers) number = ReadNumberLine(file);
  return io_error::kNone;
}

}  // namespace zorv
