/*
 * Turns the game's fixed-size records into "  Name: value" lines for the dump tool. Each of the
 * per-record functions reads its record through the record's accessors and builds one line per
 * field with Field. The public helpers format values that need more than a plain number: owner
 * codes, code page 437 texts, reals, signed day counters and lists of sector numbers. Small coded
 * values get a word from the fixed tables below. No state is kept between calls, so each function
 * depends only on the record and arguments it is given.
 */
#include "tools/twdump/record_text.h"

#include <array>
#include <cstdio>
#include <type_traits>

#include "core/hostdata/records.h"
#include "core/hostdata/ship_types.h"
#include "core/runtime/cp437.h"
#include "core/runtime/dates.h"

namespace zorv {
namespace {

// Indexed by the planet type code, 0 to 6; Named shows any other code as "unknown".
constexpr std::array<const char*, 7> kPlanetTypes = {
    "Earth Type", "Desert Wasteland", "Oceanic",         "Mountainous",
    "Glacial",    "Volcanic",         "Vaporous/Gaseous"};
// Indexed by the sector's fighter mode code, 0 to 2.
constexpr std::array<const char*, 3> kFighterModes = {"defensive", "toll", "offensive"};
constexpr std::array<const char*, 3> kScanners = {"none", "density", "holographic"};

// Builds the two-space-indented field line shared by every record dump; the indent sets fields
// apart from the record's heading line.
template <typename Value>
std::string Field(const char* name, const Value& value) {
  // Values already made into text by a formatter take this branch unchanged. Plain numbers take
  // the other, where the unary plus promotes bool and byte-sized integers to int, so a byte field
  // prints as a number (65, not "A") and a flag as 1 or 0.
  if constexpr (std::is_convertible_v<Value, std::string>) {
    return std::string("  ") + name + ": " + std::string(value);
  } else {
    return std::string("  ") + name + ": " + std::to_string(+value);
  }
}

// The number with a word for it from the table, or "unknown" outside the table.
template <std::size_t N>
std::string Named(int value, const std::array<const char*, N>& names) {
  // Negative codes and codes past the table's end are caught here rather than indexing outside the
  // array. For example, Named(4, kPlanetTypes) gives "4 (Glacial)" and Named(9, kPlanetTypes)
  // gives "9 (unknown)".
  const bool known = value >= 0 && value < static_cast<int>(N);
  return std::to_string(value) + " (" +
         (known ? names[static_cast<std::size_t>(value)] : "unknown") + ")";
}

// A count that 0 marks as absent: "0 (none)" or the plain number.
std::string NumberOrNone(int value) { return value == 0 ? "0 (none)" : std::to_string(value); }

// Adds words to a sector's port number: -2 reads "-2 (destroyed)", 0 reads "0 (none)", and any
// other number, such as 12, stays plain.
std::string PortNumberText(int16_t port) {
  if (port == -2) return "-2 (destroyed)";
  return NumberOrNone(port);
}

// The name lookup is only asked for classes that IsShipClass accepts; any other class keeps its
// number with "(unknown)".
std::string ShipClassText(int ship_class) {
  if (!IsShipClass(ship_class)) return std::to_string(ship_class) + " (unknown)";
  return std::to_string(ship_class) + " (" + std::string(ShipTypeName(ship_class)) + ")";
}

// Collects the sectors whose visited bit is set and writes their count, then the sectors as
// ranges, so a user who saw sectors 1, 2, 3 and 7 gets "4 (1-3 7)".
std::string VisitedText(const UserRecord& user, uint16_t max_sectors) {
  std::vector<int> visited;
  // Bounded both by the configured sector count and by the last sector the user record has a bit
  // for, so a configuration larger than the record can hold stops at the record's limit.
  for (int s = 1; s <= max_sectors && s <= UserRecord::kMaxVisitedSector; ++s) {
    if (SectorVisited(user, s, max_sectors)) visited.push_back(s);
  }
  // A user with no visited sector gets a bare "0", with no empty parentheses.
  if (visited.empty()) return "0";
  return std::to_string(visited.size()) + " (" + RangesText(visited) + ")";
}

}  // namespace

// The checks run in order: no owner, then user codes, then corporation codes. The corporation's
// number comes from CorporationOfOwner rather than the raw code, and any code matching none of
// them is shown as special.
std::string OwnerText(OwnerCode code) {
  std::string text = std::to_string(code);
  if (code == kNoOwner) return text + " (nobody)";
  if (IsUserOwner(code)) return text + " (user " + std::to_string(code) + ")";
  if (IsCorporationOwner(code)) {
    return text + " (corp " + std::to_string(CorporationOfOwner(code)) + ")";
  }
  return text + " (special)";
}

// The text is not trimmed, so the padding of a fixed-width field stays visible inside the quotes.
std::string QuotedText(std::string_view cp437) { return "\"" + Cp437ToUtf8(cp437) + "\""; }

// Prints a real rounded to two decimals, with no thousands separators.
std::string MoneyText(double value) {
  // The largest double printed with "%.2f" takes 309 integer digits, a sign, a point and two
  // decimals, 313 characters plus the terminator, so 400 bytes hold any value.
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Shows a stored day counter with its calendar date.
std::string DayText(int16_t day_counter) {
  // The counter is stored as a signed 16-bit value but counts as unsigned, so a stored -31136 is
  // read as 34400 rather than as a negative day.
  const auto counter = static_cast<uint16_t>(day_counter);
  return std::to_string(counter) + " (" + GameDateText(counter) + ")";
}

// Takes the numbers in ascending order and joins each run of consecutive ones into "first-last".
// For example, [1, 2, 3, 5]: at i = 0, j stops at 2, giving "1-3"; then i = 3 adds " 5". An empty
// list gives an empty string, and a repeated number is printed twice, since it is not one more
// than the one before.
std::string RangesText(const std::vector<int>& ascending) {
  std::string text;
  for (std::size_t i = 0; i < ascending.size();) {
    std::size_t j = i;
    while (j + 1 < ascending.size() && ascending[j + 1] == ascending[j] + 1) ++j;
    if (!text.empty()) text += ' ';
    text += std::to_string(ascending[i]);
    if (j > i) text += "-" + std::to_string(ascending[j]);
    i = j + 1;
  }
  return text;
}

// One line per configuration field, in the record's order; the special ports are joined into a
// single line.
Lines ConfigFields(const GameConfigRecord& c) {
  std::string ports;
  // The special ports are numbered from 1, and every one is printed, separated by single spaces.
  for (int i = 1; i <= GameConfigRecord::kSpecialPortCount; ++i) {
    ports += (i > 1 ? " " : "") + std::to_string(c.SpecialPort(i));
  }
  return {Field("StartDay", DayText(c.StartDay())),
          Field("MaxSectors", c.MaxSectors()),
          Field("MaxUsers", c.MaxUsers()),
          Field("MaxShips", c.MaxShips()),
          Field("MaxPorts", c.MaxPorts()),
          Field("MaxPlanets", c.MaxPlanets()),
          Field("GameTurnsPerDay", c.GameTurnsPerDay()),
          Field("CurrentDay", DayText(c.CurrentDay())),
          Field("MaxPlanetsPerSector", c.MaxPlanetsPerSector()),
          Field("MaxCorpMembers", c.MaxCorpMembers()),
          Field("SpecialPorts", ports),
          Field("DeathDelay", c.DeathDelay())};
}

Lines SectorFields(const SectorRecord& s) {
  std::string warps;
  // Every warp slot is printed in slot order, so a value's position in the line tells which slot
  // holds it.
  for (int slot = 1; slot <= SectorRecord::kWarpSlots; ++slot) {
    warps += (slot > 1 ? " " : "") + std::to_string(s.Warp(slot));
  }
  return {Field("NebulaName", QuotedText(s.NebulaName())),
          Field("Beacon", QuotedText(s.Beacon())),
          Field("Warps", warps),
          Field("PortNumber", PortNumberText(s.PortNumber())),
          Field("NavHazard", s.NavHazard()),
          Field("Fighters", s.Fighters()),
          Field("FighterOwner", OwnerText(s.FighterOwner())),
          Field("ArmidMines", s.ArmidMines()),
          Field("LimpetMines", s.LimpetMines()),
          Field("MineOwner", OwnerText(s.MineOwner())),
          Field("FighterMode", Named(s.FighterMode(), kFighterModes))};
}

// Takes max_sectors from the caller because a user record holds only visited bits, not the sector
// count they cover.
Lines UserFields(const UserRecord& u, uint16_t max_sectors) {
  return {Field("TraderName", QuotedText(u.TraderName())),
          Field("LoginName", QuotedText(u.LoginName())),
          Field("LastDay", DayText(u.LastDay())),
          Field("KilledBy", OwnerText(u.KilledBy())),
          Field("Turns", u.Turns()),
          Field("SectorsVisited", VisitedText(u, max_sectors)),
          Field("Sector", u.Sector()),
          Field("TimesKilled", u.TimesKilled()),
          Field("Corporation", NumberOrNone(u.Corporation())),
          Field("InUse", u.InUse()),
          Field("Alignment", u.Alignment()),
          Field("Experience", u.Experience()),
          Field("ShipNumber", NumberOrNone(u.ShipNumber())),
          Field("Credits", MoneyText(u.Credits()))};
}

Lines ShipFields(const ShipRecord& s) {
  return {Field("ShipName", QuotedText(s.ShipName())),
          Field("DateBuilt", QuotedText(s.DateBuilt())),
          Field("Password", QuotedText(s.Password())),
          Field("InUse", s.InUse()),
          Field("Shields", s.Shields()),
          Field("Fighters", s.Fighters()),
          Field("Holds", s.Holds()),
          Field("FreeHolds", s.FreeHolds()),
          Field("FuelOreHolds", s.FuelOreHolds()),
          Field("OrganicsHolds", s.OrganicsHolds()),
          Field("EquipmentHolds", s.EquipmentHolds()),
          Field("Sector", s.Sector()),
          Field("Shelter", s.Shelter()),
          Field("Owner", OwnerText(s.Owner())),
          Field("ShipClass", ShipClassText(s.ShipClass())),
          Field("TransWarp", s.TransWarp()),
          Field("Cloaked", s.Cloaked()),
          Field("LongRangeScanner", Named(s.LongRangeScanner(), kScanners)),
          Field("GenesisTorpedoes", s.GenesisTorpedoes()),
          Field("ArmidMines", s.ArmidMines()),
          Field("LimpetMines", s.LimpetMines()),
          Field("Kills", s.Kills()),
          Field("Beacons", s.Beacons()),
          Field("PhotonMissiles", s.PhotonMissiles()),
          Field("CorbomiteDevices", s.CorbomiteDevices()),
          Field("MineDisruptors", s.MineDisruptors()),
          Field("PlanetScanner", s.PlanetScanner()),
          Field("LimpetOwner", OwnerText(s.LimpetOwner()))};
}

Lines PlanetFields(const PlanetRecord& p) {
  return {Field("PlanetName", QuotedText(p.PlanetName())),
          Field("CreatorName", QuotedText(p.CreatorName())),
          Field("ColonistsFuelOre", p.ColonistsFuelOre()),
          Field("ColonistsOrganics", p.ColonistsOrganics()),
          Field("ColonistsEquipment", p.ColonistsEquipment()),
          Field("FuelOre", p.FuelOre()),
          Field("Organics", p.Organics()),
          Field("Equipment", p.Equipment()),
          Field("MilitaryReaction", p.MilitaryReaction()),
          Field("QuasarAtmosphere", p.QuasarAtmosphere()),
          Field("QuasarSector", p.QuasarSector()),
          Field("PlanetType", Named(p.PlanetType(), kPlanetTypes)),
          Field("Fighters", p.Fighters()),
          Field("CitadelLevel", p.CitadelLevel()),
          Field("Sector", p.Sector()),
          Field("InUse", p.InUse()),
          Field("CitadelBuildDays", p.CitadelBuildDays()),
          Field("Owner", OwnerText(p.Owner())),
          Field("PlanetaryShields", p.PlanetaryShields()),
          Field("CitadelCredits", MoneyText(p.CitadelCredits())),
          Field("Interdictor", p.Interdictor())};
}

// Only the port's name and in-use flag are shown.
Lines PortFields(const PortRecord& p) {
  return {Field("PortName", QuotedText(p.PortName())), Field("InUse", p.InUse())};
}

Lines CorpFields(const CorpRecord& c) {
  return {Field("CorpName", QuotedText(c.CorpName())), Field("CeoName", QuotedText(c.CeoName())),
          Field("DateFounded", QuotedText(c.DateFounded())),
          Field("Password", QuotedText(c.Password()))};
}

// The recipient and sender are owner codes, so they get the same words as other owners.
Lines MessageFields(const MessageRecord& m) {
  return {Field("Text", QuotedText(m.Text())), Field("Recipient", OwnerText(m.Recipient())),
          Field("Sender", OwnerText(m.Sender())), Field("Time", QuotedText(m.Time())),
          Field("Date", QuotedText(m.Date()))};
}

Lines JournalFields(const JournalRecord& line) {
  return {Field("Text", QuotedText(line.Text())), Field("Time", QuotedText(line.Time())),
          Field("Date", QuotedText(line.Date()))};
}

}  // namespace zorv
