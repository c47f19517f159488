#ifndef ZORV_CORE_HOSTDATA_HOST_COLOR_H_
#define ZORV_CORE_HOSTDATA_HOST_COLOR_H_

#include <cstdint>
#include <string>

namespace zorv {

// The game's colour codes for a colour pair, as embedded in message and journal texts: a tilde
// and a letter for the foreground (colours 0 to 15), then one for the background (0 to 7).
// Foregrounds from 128 blink: the code of the colour less 128, then the blink code "~8", and the
// background is not used. A colour without a code contributes nothing.
std::string HostColor(uint8_t foreground, uint8_t background);

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_HOST_COLOR_H_
