/*
 * Gives each faction player of the installed corporation a fresh day, reporting each step as a
 * line. ResetTurns first works out the turns to give and today's day number. It warns through
 * ReportHeldTurns when the count had to be capped, then reads users 1 to MaxUsers in turn.
 * ResetPlayer changes a matching record, which is written back under the same number; other users
 * are read but never written.
 */
#include "turnreset/reset_turns.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/faction/faction_data.h"
#include "core/faction/faction_player.h"
#include "core/hostdata/user_record.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "core/session/session.h"

namespace zorv::turnreset {
namespace {

std::string Green(std::string_view text) { return AnsiGreen() + std::string(text); }
std::string Yellow(std::string_view text) { return AnsiYellow() + std::string(text); }

// Silent when the cap left the setting as it was; with TurnsPerDay 40000, turns is 32767, so the
// warning shows both numbers.
void ReportHeldTurns(Reporter& out, uint16_t turns_per_day, int16_t turns) {
  if (turns == turns_per_day) return;
  out.Line(Green(Mark(1) + "TurnsPerDay ") + Yellow(IntToText(turns_per_day)) +
           Green(" is more than a player's turns can hold; ") + Yellow(IntToText(turns)) +
           Green(" is given instead..."));
}

void ResetPlayer(Reporter& out, int16_t today, int16_t turns, UserRecord& user) {
  // Turns are set before the death-delay test, so a delayed player still gets his turns and only
  // his last day is held back.
  user.SetTurns(turns);
  out.Line(Green(Mark(1)) + AnsiLightCyan() + TrimRight(user.TraderName()) +
           Green("'s turns left have been reset to ") + Yellow(IntToText(turns)) +
           Green(" for today;"));
  if (user.LastDay() > today) {
    out.Line(Green("    Player suffered Death Delay, Last on was NOT changed..."));
    return;
  }
  // Today 120 gives 119, which is read back from the record for the report line.
  user.SetLastDay(static_cast<int16_t>(today - 1));
  out.Line(Green("    Last on was also set to ") + Yellow("1 ") + Green("day ago, (") +
           Yellow(IntToText(user.LastDay())) + Green(")..."));
}

}  // namespace

// Compared in 32 bits so that the whole unsigned range fits: 500 stays 500, and 40000 becomes
// 32767.
int16_t TurnsToGive(uint16_t turns_per_day) {
  return static_cast<int16_t>(
      std::min<int32_t>(turns_per_day, std::numeric_limits<int16_t>::max()));
}

void ResetTurns(Session& session) {
  Reporter& out = session.out();
  HostFiles& files = session.files();
  const uint16_t corporation = session.install().CorporationNumber;
  const uint16_t turns_per_day = session.settings().TurnsPerDay;
  const int16_t turns = TurnsToGive(turns_per_day);
  const int16_t today = files.config().CurrentDay();

  out.Line(Green(Mark() + "Resetting " + std::string(kFactionLoginName) + " Players Turns..."));
  ReportHeldTurns(out, turns_per_day, turns);
  UserRecord user;
  // A user file shorter than the configuration says stops the reset before its first write.
  if (files.max_users() > 0) files.ReadUser(files.max_users(), user);
  for (int32_t number = 1; number <= files.max_users(); ++number) {
    session.runtime().slicer.Release();
    files.ReadUser(number, user);
    if (!IsFactionPlayer(user, corporation)) continue;
    ResetPlayer(out, today, turns, user);
    files.WriteUser(number, user);
  }
  out.Line(Green(Mark() + "Done..."));
}

}  // namespace zorv::turnreset
