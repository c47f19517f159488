#ifndef ZORV_CORE_RUNTIME_STARTUP_SWITCHES_H_
#define ZORV_CORE_RUNTIME_STARTUP_SWITCHES_H_

#include <string>
#include <vector>

namespace zorv {

// The switches every program reads from its command line: "NOIDLE" and "K" after "-" or "/", in
// any letter case. Other arguments are ignored here.
struct StartupSwitches {
  bool idle = true;             // off with NOIDLE: a wait for a key never sleeps
  bool basic_keyboard = false;  // K: only the keys of the basic keyboard interface
};

StartupSwitches ParseStartupSwitches(const std::vector<std::string>& args);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_STARTUP_SWITCHES_H_
