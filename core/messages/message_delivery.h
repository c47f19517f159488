#ifndef ZORV_CORE_MESSAGES_MESSAGE_DELIVERY_H_
#define ZORV_CORE_MESSAGES_MESSAGE_DELIVERY_H_

// Storing messages for players in TWSMF.DAT, where the game shows them at the next login.

#include <cstdint>
#include <string_view>

#include "core/hostdata/host_files.h"
#include "core/hostdata/owner_code.h"

namespace zorv {

// One message to one user record, stamped with the time and the game's date; the text is cut to
// the 160 characters that the record holds.
void SendUserMessage(HostFiles& files, int16_t sender, int16_t recipient, std::string_view text);

// The same message to every user record, in increasing order, whose corporation the owner code
// names. Users are read into a record of the routine's own, so the caller's working user record
// and its unwritten changes are left alone. A code that names no corporation (-10 and above)
// reaches nobody: corporation number 0 means "no corporation", and its members would be every
// user without one, free records included.
void SendCorpMessage(HostFiles& files, int16_t sender, OwnerCode owner, std::string_view text);

// The rule of every notice: a user owner gets the message, a corporation's members get it each,
// and nobody (0) gets nothing.
void SendToOwner(HostFiles& files, int16_t sender, OwnerCode owner, std::string_view text);

}  // namespace zorv

#endif  // ZORV_CORE_MESSAGES_MESSAGE_DELIVERY_H_
