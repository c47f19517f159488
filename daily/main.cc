/*
 * Exits with the info request's answer when there is one; otherwise runs the daily program within
 * the process runtime.
 */
#include "core/runtime/program.h"
#include "core/runtime/program_info.h"
#include "daily/daily_program.h"

int main(int argc, char** argv) {
  if (const auto answer = zorv::AnswerInfoRequest("zorvashi", argc, argv)) return *answer;
  return zorv::RunProcess(
      argc, argv, [](zorv::Runtime& runtime) { return zorv::daily::RunDailyProgram(runtime); });
}
