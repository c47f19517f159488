/*
 * Tells faction players apart by their login text and their corporation. With kExact, a login
 * holding the word in lower case does not match; kAnyCase upper-cases the login before searching.
 */
#include "core/faction/faction_player.h"

#include <string>

#include "core/faction/faction_data.h"
#include "core/runtime/text.h"

namespace zorv {

bool HasFactionLogin(const UserRecord& user, LoginCase letter_case) {
  const std::string login =
      letter_case == LoginCase::kAnyCase ? UpperText(user.LoginName()) : user.LoginName();
  return login.find(kFactionLoginName) != std::string::npos;
}

bool IsFactionPlayer(const UserRecord& user, uint16_t corporation, LoginCase letter_case) {
  return HasFactionLogin(user, letter_case) && user.Corporation() == corporation;
}

}  // namespace zorv
