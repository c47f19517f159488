/*
 * Linux has no multitasker to detect; a released slice calls sched_yield.
 */
#include "core/runtime/multitasker.h"

#include <sched.h>

namespace zorv {

Multitasker DetectMultitasker() { return Multitasker{MultitaskerKind::kNone, "LINUX"}; }

void TimeSlicer::Yield() { sched_yield(); }

}  // namespace zorv
