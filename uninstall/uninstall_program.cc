#include "uninstall/uninstall_program.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/faction/faction_data.h"
#include "core/faction/uninstall_record.h"
#include "core/nav/nav_files.h"
#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/io_error.h"
#include "core/runtime/runtime.h"
#include "core/session/game_guards.h"
#include "core/settings/install_record.h"
#include "uninstall/removal.h"

namespace zorv::uninstall {
namespace {

std::string Red(std::string_view text) { return AnsiRed() + std::string(text); }
std::string LightRed(std::string_view text) { return AnsiLightRed() + std::string(text); }

bool Present(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Removes the faction with the sectors restored when ZORVASHI.UI can be read; true when it was.
bool RemoveWithRecord(const Removal& removal, const std::string& path) {
  if (!Present(path)) {
    removal.out.Line(LightRed(kUninstallFileName) +
                     Red(" not found, Sector Nebulaes will not be restored."));
    RemoveFaction(removal, nullptr);
    return false;
  }
  UninstallReader record;
  if (record.Open(path) != io_error::kNone) {
    removal.out.Line(Red(Mark() + "Error Opening Uninstall data file ") +
                     LightRed(kUninstallFileName) + Red("."));
    removal.out.Line(Red(Mark() + "Sector Nebulaes will not be restored."));
    RemoveFaction(removal, nullptr);
    removal.out.Line(Red(Mark()) + LightRed(kUninstallFileName) +
                     Red(" is kept: it alone holds the sectors' old names."));
    return false;
  }
  RemoveFaction(removal, &record);
  // A read error part-way is not the end of the file: the lines after it are the only record of
  // those sectors' old names.
  const bool read_whole = !record.failed();
  record.Close();
  if (!read_whole) {
    removal.out.Line(Red(Mark() + "Error Reading Uninstall data file ") +
                     LightRed(kUninstallFileName) + Red("; it is kept."));
  }
  return read_whole;
}

void DeleteModuleFiles(const ModuleFolder& folder) {
  for (std::string_view name :
       {kLaneFileName, kHopsFileName, kPortFileName, std::string_view(kInstallRecordFileName)}) {
    (void)::unlink(folder.Path(name).c_str());
  }
}

}  // namespace

SessionOptions UninstallSessionOptions(std::string module_dir) {
  SessionOptions options;
  options.check_parameter_file = true;
  options.utility_title = true;
  options.read_install_record = true;
  options.module_dir = std::move(module_dir);
  return options;
}

int RunUninstallProgram(Runtime& runtime, const SessionOptions& options) {
  Session session(runtime, options);
  session.Start();
  session.OpenGameFiles();
  session.ConfineOutputBelowBanner();
  CheckFileLengths(session.files());

  const Removal removal{session.files(), session.out(), session.warps(),
                        session.install().CorporationNumber};
  const std::string record_path = session.folder().Path(kUninstallFileName);
  if (RemoveWithRecord(removal, record_path)) (void)::unlink(record_path.c_str());
  session.CloseGameFiles();
  DeleteModuleFiles(session.folder());

  session.out().Line(Red(Mark()) + LightRed(kFactionCorpName) +
                     Red(" has been removed from this universe..."));
  session.Finish();
  // The run lock goes last, when this run writes nothing more: it still holds the lock, and a
  // program that starts after the unlink finds no installation.
  (void)::unlink(session.folder().Path(kLockFileName).c_str());
  return exit_code::kOk;
}

}  // namespace zorv::uninstall
