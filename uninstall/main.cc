#include "core/runtime/program.h"
#include "uninstall/uninstall_program.h"

int main(int argc, char** argv) {
  return zorv::RunProcess(argc, argv, [](zorv::Runtime& runtime) {
    return zorv::uninstall::RunUninstallProgram(runtime);
  });
}
