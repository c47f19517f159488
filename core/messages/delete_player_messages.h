#ifndef ZORV_CORE_MESSAGES_DELETE_PLAYER_MESSAGES_H_
#define ZORV_CORE_MESSAGES_DELETE_PLAYER_MESSAGES_H_

// Nobody reads the faction players' messages, so they are deleted to keep the game's message
// file from filling up; each one is shown on the console and in the log first, so that the
// operator can read what the faction was told.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/hostdata/host_files.h"

namespace zorv {

class Reporter;

// Frees, in place, every message record from 1 on whose recipient is the user (compared as
// 16-bit numbers); the placeholder record 0 is never touched and other players' messages stay as
// they are. A file that holds no more than the placeholder is left alone, and a file that cannot
// be positioned at its start is silently passed over.
void DeletePlayerMessages(HostFiles& files, Reporter& out, uint16_t user);

// The text without the game's colour codes: each "~" is removed with the character after it.
std::string RemoveHostColors(std::string_view text);

}  // namespace zorv

#endif  // ZORV_CORE_MESSAGES_DELETE_PLAYER_MESSAGES_H_
