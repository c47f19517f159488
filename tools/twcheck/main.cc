// twcheck BEFORE_DIR AFTER_DIR MODULE_DIR: the invariants of the game's records after one of the
// faction's days, BEFORE_DIR holding a copy of the game taken before it. Exit code 0 when all
// hold, 1 with one line per fault otherwise, 2 for bad arguments or unreadable files.

#include <iostream>
#include <string>
#include <vector>

#include "tools/twcheck/day_invariants.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 3) {
    std::cerr << "usage: twcheck BEFORE_DIR AFTER_DIR MODULE_DIR\n";
    return 2;
  }
  try {
    const zorv::GameSnapshot before = zorv::ReadGameSnapshot(args[0]);
    const zorv::GameSnapshot after = zorv::ReadGameSnapshot(args[1]);
    const zorv::FactionHome faction = zorv::ReadFactionHome(args[2] + "/ZORVASHI.DAT");
    std::vector<std::string> faults = zorv::CheckDay(before, after, faction);
    for (const std::string& fault : zorv::CheckGrowingFiles(zorv::ReadGameFileSizes(args[0]),
                                                            zorv::ReadGameFileSizes(args[1]))) {
      faults.push_back(fault);
    }
    for (const std::string& fault : faults) std::cout << "twcheck: " << fault << "\n";
    return faults.empty() ? 0 : 1;
  } catch (const zorv::SnapshotError& e) {
    std::cerr << "twcheck: " << e.what() << "\n";
    return 2;
  }
}
