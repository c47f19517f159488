#ifndef ZORV_CORE_RUNTIME_PROGRAM_INFO_H_
#define ZORV_CORE_RUNTIME_PROGRAM_INFO_H_

// "--help" and "--version", answered alike by every program before anything else runs: the
// answer goes to standard output, no file is opened or written, and the exit code is 0. Any
// other argument is left to the program (the start-up switches, a parameter file after "@").

#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

namespace zorv {

// The version of this build, "1.0.0".
std::string_view ProgramVersion();

// The short usage of a program ("zorvashi", ...); empty for a name it does not know.
std::string_view ProgramUsage(std::string_view program);

// When an argument is exactly "--help" or "--version" (the first such one counts), prints the
// usage or the version line on out and returns 0; otherwise returns nothing.
std::optional<int> AnswerInfoRequest(std::string_view program,
                                     const std::vector<std::string_view>& args, std::ostream& out);

// main's form: the arguments after the program name, answered on standard output.
std::optional<int> AnswerInfoRequest(std::string_view program, int argc, char** argv);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_PROGRAM_INFO_H_
