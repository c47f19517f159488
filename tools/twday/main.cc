// twday: moves a game's day on, as the game's nightly maintenance would.

#include <iostream>
#include <string>
#include <vector>

#include "tools/twday/twday_cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zorv::RunTwday(args, std::cout, std::cerr);
}
