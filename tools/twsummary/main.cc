// twsummary: the faction's day at a glance, or what is left of it after the uninstaller.

#include <iostream>
#include <string>
#include <vector>

#include "tools/twsummary/twsummary_cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zorv::RunTwsummary(args, std::cout, std::cerr);
}
