/*
 * Process entry: the installer runs with its default session options on the runtime that
 * RunProcess provides.
 */
#include "core/runtime/program.h"
#include "install/install_program.h"

int main(int argc, char** argv) {
  return zorv::RunProcess(
      argc, argv, [](zorv::Runtime& runtime) { return zorv::install::RunInstallProgram(runtime); });
}
