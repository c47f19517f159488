/*
 * Each argument that starts with '-' or '/' is upper-cased after that sign, and NOIDLE or K set
 * the matching switch.
 */
#include "core/runtime/startup_switches.h"

#include "core/runtime/text.h"

namespace zorv {

StartupSwitches ParseStartupSwitches(const std::vector<std::string>& args) {
  StartupSwitches switches;
  for (const std::string& arg : args) {
    if (arg.empty() || (arg[0] != '-' && arg[0] != '/')) continue;
    const std::string name = UpperText(std::string_view(arg).substr(1));
    if (name == "NOIDLE") switches.idle = false;
    if (name == "K") switches.basic_keyboard = true;
  }
  return switches;
}

}  // namespace zorv
