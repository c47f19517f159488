#ifndef ZORV_CORE_RUNTIME_BANNER_H_
#define ZORV_CORE_RUNTIME_BANNER_H_

namespace zorv {

class Reporter;
struct Multitasker;

// Clears the screen and prints the banner that every program but the editor starts with. The
// installer and the uninstaller add their utility title; the multitasker line shows only when
// time slicing is on and a multitasker was detected.
void ShowBanner(Reporter& out, bool with_utility_title, const Multitasker& multitasker,
                bool enable_time_slices);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_BANNER_H_
