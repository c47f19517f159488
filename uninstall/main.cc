/*
 * Answers an info request if one is made; otherwise runs the uninstaller under a runtime and
 * returns its exit code.
 */
#include "core/runtime/program.h"
#include "core/runtime/program_info.h"
#include "uninstall/uninstall_program.h"

int main(int argc, char** argv) {
  if (const auto answer = zorv::AnswerInfoRequest("zorvunin", argc, argv)) return *answer;
  return zorv::RunProcess(argc, argv, [](zorv::Runtime& runtime) {
    return zorv::uninstall::RunUninstallProgram(runtime);
  });
}
