/*
 * Destroys the encounter sector's starport when its number is valid, the sector lies outside the
 * home nebula, the settings allow it and a DestroyPortOdds draw succeeds on a port in use. The
 * port is written out of use, the sector gets the wreck hazard and the destroyed-port marker, and
 * the player loses alignment and gains experience.
 */
#include "daily/attack_port.h"

#include "core/faction/faction_data.h"
#include "core/hostdata/field_arithmetic.h"
#include "core/hostdata/records.h"
#include "core/messages/ship_notices.h"
#include "core/runtime/ansi.h"
#include "daily/encounter_state.h"

namespace zorv::daily {
namespace {

// -2 marks a lost port; the test for a non-positive number then skips the sector.
constexpr int16_t kDestroyedPort = -2;
constexpr uint8_t kPortWreckHazard = 25;
constexpr int32_t kPortAlignment = -50;
constexpr int32_t kPortExperience = 25;

}  // namespace

void DestroyPort(EncounterState& state) {
  SectorRecord& sector = state.sector;
  const int16_t number = sector.PortNumber();
  if (number <= 0 || number > state.run.files.max_ports()) return;
  if (sector.NebulaName() == kHomeNebulaName || !state.run.settings.AllowPortDestruction) return;
  PortRecord port;
  state.run.files.ReadPort(number, port);
  // The odds are drawn before PortInUse is tested, so a draw is used up even for a port that is
  // out of use.
  if (!state.run.random.Chance(state.run.settings.DestroyPortOdds) || !PortInUse(port)) return;

  state.Sound(kHighPitch, 4);
  state.Report(line::Lead(state) + AnsiBlinkLightRed() + " DESTROYS" + line::Words(" Starport ") +
               port.PortName() + line::RecordNumber(number) + line::Words("..."));
  port.SetInUse(0);
  state.run.files.WritePort(number, port);
  sector.SetNavHazard(WrappedHazard(sector.NavHazard(), kPortWreckHazard));
  sector.SetPortNumber(kDestroyedPort);
  state.WriteSector();
  UserRecord& user = state.player.user;
  user.SetAlignment(HeldSum<int32_t>(user.Alignment(), kPortAlignment));
  user.SetExperience(HeldSum<int32_t>(user.Experience(), kPortExperience));
  NotifyPortDestroyed(state.notices(), state.sector_number, user.TraderName());
}

}  // namespace zorv::daily
