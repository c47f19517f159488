/*
 * Answers an info request if one is made; otherwise runs the turn reset under a runtime and
 * returns its exit code.
 */
#include "core/runtime/program.h"
#include "core/runtime/program_info.h"
#include "turnreset/turnreset_program.h"

int main(int argc, char** argv) {
  if (const auto answer = zorv::AnswerInfoRequest("zorvturn", argc, argv)) return *answer;
  return zorv::RunProcess(argc, argv, [](zorv::Runtime& runtime) {
    return zorv::turnreset::RunTurnResetProgram(runtime);
  });
}
