#include "core/runtime/program.h"
#include "turnreset/turnreset_program.h"

int main(int argc, char** argv) {
  return zorv::RunProcess(argc, argv, [](zorv::Runtime& runtime) {
    return zorv::turnreset::RunTurnResetProgram(runtime);
  });
}
