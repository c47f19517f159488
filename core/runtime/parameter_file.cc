/*
 * Checks a parameter file named after '@'. It must open as a regular file and be read to its end
 * without a read error; its lines are dropped.
 */
#include "core/runtime/parameter_file.h"

#include "core/runtime/console.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/io_error.h"
#include "core/runtime/line_reader.h"
#include "core/runtime/stop.h"

namespace zorv {

void CheckParameterFile(const std::vector<std::string>& args, Console& console) {
  for (const std::string& arg : args) {
    const std::size_t at = arg.find('@');
    if (at == std::string::npos) continue;
    const std::string name = arg.substr(at + 1);
    TextLineReader file;
    if (file.Open(name) != io_error::kNone) {
      console.WriteLine("Error opening parameter file: " + name + ".");
      StopProgram(exit_code::kFailure);
    }
    std::string line;
    // Lines are read only to reach the end; a read failure shows in failed() afterwards.
    while (file.ReadLine(line)) {
    }
    if (file.failed()) StopProgram(io_error::kDiskReadError);
    // Only the first argument holding '@' is checked.
    return;
  }
}

}  // namespace zorv
