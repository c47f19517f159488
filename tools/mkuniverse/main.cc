// mkuniverse: writes a TradeWars 2002 v2 data directory from a seed.

#include <iostream>
#include <string>
#include <vector>

#include "tools/mkuniverse/mkuniverse_cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zorv::RunMkuniverse(args, std::cout, std::cerr);
}
