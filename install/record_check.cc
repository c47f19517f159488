/*
 * Checks, before the installer writes anything, that the game's files have enough free planet,
 * user, ship and corporation records. It stops at the first shortage and reports it in one red
 * line with both counts in two columns.
 */
#include "install/record_check.h"

#include <functional>

#include "core/hostdata/host_files.h"
#include "core/hostdata/record_scans.h"
#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"
#include "core/runtime/text.h"
#include "core/settings/module_settings.h"

namespace zorv::install {
namespace {

// One row of the check: the report label, the function that counts the free records of one kind,
// and the least count the installation needs.
struct Need {
  const char* label;
  std::function<uint16_t(HostFiles&)> count_free;
  int32_t required;
};

}  // namespace

std::string ShortageLine(const std::string& label, int32_t available, int32_t required) {
  return AnsiRed() + label + AnsiLightRed() + IntToText(available, 2) + AnsiRed() + " available, " +
         AnsiLightRed() + IntToText(required, 2) + AnsiRed() + " required.";
}

bool CheckSufficientRecords(HostFiles& files, Reporter& out, const ModuleSettings& settings) {
  out.Line(AnsiGreen() + Mark() + "Checking for sufficient empty records...");
  // Users need as many free records as AllowAllToPlay holds, while the other three needs are
  // fixed; this order is the order of counting and of the first reported shortage.
  const Need needs[] = {
      {"Insufficient Empty Planet Records: ", CountFreePlanets, kPlanetsRequired},
      {"Insufficient Empty User Records: ", CountFreeUsers, settings.AllowAllToPlay},
      {"Insufficient Empty Ship Records: ", CountFreeShips, kShipsRequired},
      {"Insufficient Empty Corporate Records: ", CountFreeCorps, kCorporationsRequired},
  };
  for (const Need& need : needs) {
    const int32_t available = need.count_free(files);
    // The first shortage ends the check, so the kinds after it are never counted: with 2 free
    // planets of 3, the line reads 2 available and 3 required, and no ships are counted.
    if (available < need.required) {
      out.Line(ShortageLine(need.label, available, need.required));
      return false;
    }
  }
  return true;
}

}  // namespace zorv::install
