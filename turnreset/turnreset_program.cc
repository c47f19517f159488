/*
 * Builds the turn reset's session options, with the parameter file checked, the install record
 * read and the screen not restored. Then it runs the reset: session started, game files opened,
 * turns reset, session finished, and success returned.
 */
#include "turnreset/turnreset_program.h"

#include "core/runtime/exit_codes.h"
#include "core/runtime/runtime.h"
#include "core/session/session.h"
#include "turnreset/reset_turns.h"

namespace zorv::turnreset {

SessionOptions TurnResetSessionOptions(std::string module_dir) {
  SessionOptions options;
  options.check_parameter_file = true;
  options.read_install_record = true;
  options.restore_screen = false;
  options.module_dir = std::move(module_dir);
  return options;
}

int RunTurnResetProgram(Runtime& runtime, const SessionOptions& options) {
  Session session(runtime, options);
  session.Start();
  session.OpenGameFiles();
  ResetTurns(session);
  session.Finish();
  return exit_code::kOk;
}

}  // namespace zorv::turnreset
