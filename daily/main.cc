#include "core/runtime/program.h"
#include "daily/daily_program.h"

int main(int argc, char** argv) {
  return zorv::RunProcess(
      argc, argv, [](zorv::Runtime& runtime) { return zorv::daily::RunDailyProgram(runtime); });
}
