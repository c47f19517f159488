#ifndef ZORV_TOOLS_TWDUMP_RECORD_TEXT_H_
#define ZORV_TOOLS_TWDUMP_RECORD_TEXT_H_

// A game record as readable lines, one "  Field: value" line per named field, in the order of
// the record's layout. Texts are shown in UTF-8 between double quotes, owner codes with what
// they name, Reals and doubles with two decimals, day counters with their game date.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hostdata/corp_record.h"
#include "core/hostdata/game_config_record.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/owner_code.h"
#include "core/hostdata/planet_record.h"
#include "core/hostdata/port_record.h"
#include "core/hostdata/sector_record.h"
#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"

namespace zorv {

using Lines = std::vector<std::string>;

// "7 (user 7)", "-12 (corp 2)", "0 (nobody)"; the codes -1 to -10 are "(special)".
std::string OwnerText(OwnerCode code);
// A code page 437 text between double quotes, in UTF-8.
std::string QuotedText(std::string_view cp437);
// "1234.50".
std::string MoneyText(double value);
// A 16-bit day counter with its game date: "34400 (03/08/94)".
std::string DayText(int16_t day_counter);
// Numbers as ranges: "1-10 17 455".
std::string RangesText(const std::vector<int>& ascending);

Lines ConfigFields(const GameConfigRecord& config);
Lines SectorFields(const SectorRecord& sector);
// The visited bits are listed up to max_sectors (at most 5000).
Lines UserFields(const UserRecord& user, uint16_t max_sectors);
Lines ShipFields(const ShipRecord& ship);
Lines PlanetFields(const PlanetRecord& planet);
Lines PortFields(const PortRecord& port);
Lines CorpFields(const CorpRecord& corp);
Lines MessageFields(const MessageRecord& message);
Lines JournalFields(const JournalRecord& line);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWDUMP_RECORD_TEXT_H_
