#ifndef ZORV_UNINSTALL_UNINSTALL_PROGRAM_H_
#define ZORV_UNINSTALL_UNINSTALL_PROGRAM_H_

#include <string>

#include "core/session/session.h"

namespace zorv {
class Runtime;
}

namespace zorv::uninstall {

// How the uninstaller starts: the parameter file checked, "INSTALLATION UTILITY" in the banner,
// the log appended to, ZORVASHI.DAT read and checked before any game file is opened; the
// module's files in module_dir (empty: the current directory).
SessionOptions UninstallSessionOptions(std::string module_dir = {});

// The whole removal on a runtime: the faction's records removed, the converted sectors restored
// from ZORVASHI.UI, the module's data files deleted, the journal told. ZORVASHI.UI is deleted once
// it has been read; one that exists but cannot be read is kept, since it alone holds the old
// sector names. Returns the exit code or stops with one.
int RunUninstallProgram(Runtime& runtime,
                        const SessionOptions& options = UninstallSessionOptions());

}  // namespace zorv::uninstall

#endif  // ZORV_UNINSTALL_UNINSTALL_PROGRAM_H_
