#ifndef ZORV_CORE_FACTION_FACTION_PLAYER_H_
#define ZORV_CORE_FACTION_FACTION_PLAYER_H_

// Who is a faction player. The faction's users are found by the word "ZOVIRIRADO" in their login
// names, but a human is free to pick such a login too; only membership of the faction's
// corporation tells the two apart. The daily run plays, the turn reset refreshes and the
// uninstaller deletes faction players only.

#include <cstdint>

#include "core/hostdata/user_record.h"

namespace zorv {

enum class LoginCase {
  kExact,    // the daily run and the turn reset look for the word in capitals
  kAnyCase,  // the uninstaller looks for it in any letter case
};

// The login name holds the faction's word.
bool HasFactionLogin(const UserRecord& user, LoginCase letter_case);

// A faction login and a member of the faction's corporation (its number in ZORVASHI.DAT).
bool IsFactionPlayer(const UserRecord& user, uint16_t corporation,
                     LoginCase letter_case = LoginCase::kExact);

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_FACTION_PLAYER_H_
