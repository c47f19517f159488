#ifndef ZORV_CORE_FACTION_FACTION_CONTEXT_H_
#define ZORV_CORE_FACTION_FACTION_CONTEXT_H_

#include "core/hostdata/host_files.h"
#include "core/runtime/random.h"
#include "core/runtime/reporter.h"
#include "core/settings/module_settings.h"

namespace zorv {

// What the faction's set-up routines work with: the game's files, the report output, the
// operator's settings and the run's random generator.
struct FactionContext {
  HostFiles& files;
  Reporter& out;
  const ModuleSettings& settings;
  Random& random;
};

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_FACTION_CONTEXT_H_
