#ifndef ZORV_CORE_RUNTIME_OPEN_FILES_H_
#define ZORV_CORE_RUNTIME_OPEN_FILES_H_

namespace zorv {

class Console;
class ExitHooks;
class Keyboard;

// The daily run keeps every game file, the log and the uninstall record open at once: it raises
// its limit of open files to 255 and puts the old limit back at exit. Where the limit cannot be
// raised it says so, waits for a key (at once when nobody is at the keyboard) and goes on.
void RaiseOpenFileLimit(Console& console, Keyboard& keyboard, ExitHooks& exit_hooks);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_OPEN_FILES_H_
