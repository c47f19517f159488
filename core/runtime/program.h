#ifndef ZORV_CORE_RUNTIME_PROGRAM_H_
#define ZORV_CORE_RUNTIME_PROGRAM_H_

#include <functional>

#include "core/runtime/runtime.h"

namespace zorv {

// The work of a program; returns its exit code or stops with one.
using ProgramBody = std::function<int(Runtime&)>;

// Runs a program's body on the runtime: a stop ends it with its exit code, any other failure is
// reported and ends it with exit code 1, and the exit hooks run in every case.
int RunProgram(Runtime& runtime, const ProgramBody& body);

// main's whole work: the process's runtime, the break handlers, then the body.
int RunProcess(int argc, char** argv, const ProgramBody& body);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_PROGRAM_H_
