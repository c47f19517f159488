/*
 * Parses twsummary's command line and runs one of two reports. Summary reads the game snapshot,
 * the faction's home data and the last run of the log, then prints DaySummary. Removed reads the
 * game and the copies saved before uninstalling, then prints the removal check. Exit codes come
 * from twsummary_exit, and a SnapshotError from any reader becomes kProblem.
 */
#include "tools/twsummary/twsummary_cli.h"

#include <filesystem>
#include <ostream>

#include "tools/twsummary/day_summary.h"
#include "tools/twsummary/removal_check.h"

namespace zorv {
namespace {

constexpr const char* kUsage =
    "usage: twsummary GAME_DIR MODULE_DIR\n"
    "       twsummary --removed GAME_DIR SAVED_DIR\n"
    "The first form shows the faction at the end of the day (players, planets, territory) and\n"
    "what the last run in MODULE_DIR/ZORVASHI.LOG did. The second, after zorvunin, checks the\n"
    "converted sectors' names and looks for faction records left, with the copies of\n"
    "ZORVASHI.UI and ZORVASHI.DAT in SAVED_DIR; it exits with 1 when anything is left.\n";

// Joins the directory and file name with std::filesystem, so a trailing separator on dir does not
// double up.
std::string InFolder(const std::string& dir, const char* name) {
  return (std::filesystem::path(dir) / name).string();
}

void Print(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << '\n';
}

int Summary(const std::string& game_dir, const std::string& module_dir, std::ostream& out) {
  const GameSnapshot game = ReadGameSnapshot(game_dir);
  const FactionHome faction = ReadFactionHome(InFolder(module_dir, "ZORVASHI.DAT"));
  DayEvents events;
  const std::string log_path = InFolder(module_dir, "ZORVASHI.LOG");
  // The log is optional. Without it, events keeps its defaults (found false and every count 0),
  // and the summary is still printed with exit code kOk.
  if (std::filesystem::exists(log_path))
    events = CountEvents(LastRunLines(ReadWholeFile(log_path)));
  Print(out, DaySummary(game, faction, events));
  return twsummary_exit::kOk;
}

int Removed(const std::string& game_dir, const std::string& saved_dir, std::ostream& out) {
  const GameSnapshot game = ReadGameSnapshot(game_dir);
  const FactionHome faction = ReadFactionHome(InFolder(saved_dir, "ZORVASHI.DAT"));
  const RemovalCheck check =
      CheckRemoval(game, ReadWholeFile(InFolder(saved_dir, "ZORVASHI.UI")), faction);
  Print(out, RemovalLines(check));
  // Exits with kProblem when a converted sector lacks its old name or any faction record remains.
  return check.clean() ? twsummary_exit::kOk : twsummary_exit::kProblem;
}

}  // namespace

int RunTwsummary(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is recognised only as the sole argument.
  if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
    out << kUsage;
    return twsummary_exit::kOk;
  }
  // Any other two-argument call is taken as the summary form, even one starting with "--removed".
  const bool removed = args.size() == 3 && args[0] == "--removed";
  if (!removed && args.size() != 2) {
    err << "twsummary: expected GAME_DIR MODULE_DIR or --removed GAME_DIR SAVED_DIR\n" << kUsage;
    return twsummary_exit::kUsage;
  }
  try {
    return removed ? Removed(args[1], args[2], out) : Summary(args[0], args[1], out);
  } catch (const SnapshotError& e) {
    err << "twsummary: " << e.what() << "\n";
    return twsummary_exit::kProblem;
  }
}

}  // namespace zorv
