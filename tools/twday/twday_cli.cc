/*
 * Parses twday's arguments, then reads the single record of TWCFIG.DAT, adds the day count to
 * CurrentDay and writes the record back at offset 0. The steps run in the order open, read, range
 * check, write, close. The first step that fails returns kFileProblem, so a failed read or a
 * failed range check leaves the file unwritten.
 */
#include "tools/twday/twday_cli.h"

#include <charconv>
#include <limits>
#include <ostream>

#include "core/hostdata/data_dir.h"
#include "core/hostdata/game_config_record.h"
#include "core/hostdata/record_file.h"
#include "core/runtime/dates.h"
#include "core/runtime/io_error.h"

namespace zorv {
namespace {

constexpr const char* kUsage =
    "usage: twday [--days N] DIR\n"
    "Moves the game in DIR on by N days (1 when left out, at most 365), as the game's own\n"
    "maintenance does: CurrentDay of TWCFIG.DAT grows by N.\n";

int Usage(std::ostream& err, const std::string& problem) {
  err << "twday: " << problem << "\n" << kUsage;
  return twday_exit::kUsage;
}

int Failed(std::ostream& err, const std::string& path, const char* what, int error) {
  err << "twday: " << path << ": cannot " << what << " the game configuration (error " << error
      << ")\n";
  return twday_exit::kFileProblem;
}

}  // namespace

int RunTwday(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is recognised only as the sole argument.
  if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
    out << kUsage;
    return twday_exit::kOk;
  }
  int days = 1;
  std::string dir;
  // --days must come first, so "DIR --days 3" is rejected, and N must lie from 1 to 365.
  if (args.size() == 3 && args[0] == "--days") {
    const std::string& text = args[1];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (ec != std::errc() || end != text.data() + text.size() || days < 1 || days > 365) {
      return Usage(err, "--days needs a number from 1 to 365, not \"" + text + "\"");
    }
    dir = args[2];
  } else if (args.size() == 1) {
    dir = args[0];
  } else {
    return Usage(err, "expected [--days N] DIR");
  }

  RecordFile file("TWCFIG.DAT", GameConfigRecord::kSize);
  const std::string path = ResolveGameFile(NormaliseDataDir(dir), "TWCFIG.DAT");
  GameConfigRecord config;
  if (const int e = file.Open(path); e != 0) return Failed(err, path, "open", e);
  if (const int e = file.Read(0, config.bytes().data()); e != 0) {
    return Failed(err, path, "read", e);
  }
  const int before = config.CurrentDay();
  // The sum is checked in int before it is narrowed to int16_t. Day 32700 moved on by 100 gives
  // 32800, which is above 32767, so nothing is written.
  if (before + days > std::numeric_limits<int16_t>::max()) {
    err << "twday: " << path << ": day " << before << " cannot move on by " << days << "\n";
    return twday_exit::kFileProblem;
  }
  config.SetCurrentDay(static_cast<int16_t>(before + days));
  if (const int e = file.Write(0, config.bytes().data()); e != 0) {
    return Failed(err, path, "write", e);
  }
  if (const int e = file.Close(); e != 0) return Failed(err, path, "close", e);
  // Prints the old day, the new day and the new day's date text.
  out << "twday: day " << before << " -> " << config.CurrentDay() << " ("
      << GameDateText(static_cast<uint16_t>(config.CurrentDay())) << ")\n";
  return twday_exit::kOk;
}

}  // namespace zorv
