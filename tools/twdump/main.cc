// twdump: prints the records of a TradeWars 2002 v2 data directory as readable text.

#include <iostream>
#include <string>
#include <vector>

#include "tools/twdump/twdump_cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zorv::RunTwdump(args, std::cout, std::cerr);
}
