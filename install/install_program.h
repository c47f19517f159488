#ifndef ZORV_INSTALL_INSTALL_PROGRAM_H_
#define ZORV_INSTALL_INSTALL_PROGRAM_H_

#include <string>

#include "core/session/session.h"

namespace zorv {
class Runtime;
}

namespace zorv::install {

// How the installer starts: "INSTALLATION UTILITY" in the banner, a fresh log, no installation
// record yet; the module's files in module_dir (empty: the current directory).
SessionOptions InstallSessionOptions(std::string module_dir = {});

// The whole installer on a runtime: refused while ZORVASHI.UI exists, the space lanes loaded,
// the records checked, ZORVASHI.DAT started, the territory converted and the faction created.
// A refused run appends to the log rather than starting it afresh. A stop before the first game
// record is changed takes back the ZORVASHI.UI and ZORVASHI.DAT that this run created, so that
// the installer can simply be run again. Returns the exit code or stops with one.
int RunInstallProgram(Runtime& runtime, SessionOptions options = InstallSessionOptions());

}  // namespace zorv::install

#endif  // ZORV_INSTALL_INSTALL_PROGRAM_H_
