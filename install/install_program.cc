#include "install/install_program.h"

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/faction/default_defences.h"
#include "core/faction/faction_context.h"
#include "core/faction/faction_data.h"
#include "core/faction/faction_setup.h"
#include "core/faction/uninstall_record.h"
#include "core/hostdata/record_scans.h"
#include "core/nav/lane_finder.h"
#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/file_access.h"
#include "core/runtime/io_error.h"
#include "core/runtime/runtime.h"
#include "core/runtime/stop.h"
#include "core/runtime/text.h"
#include "core/runtime/unique_fd.h"
#include "core/settings/install_record.h"
#include "install/record_check.h"
#include "install/territory_conversion.h"

namespace zorv::install {
namespace {

constexpr std::string_view kUninstallerName = "zorvunin";

std::string Red(std::string_view text) { return AnsiRed() + std::string(text); }
std::string LightRed(std::string_view text) { return AnsiLightRed() + std::string(text); }

// An existing uninstall record marks an installation; a folder in its place is refused as well.
// A dangling link is no record: creating the file through it is refused later, as every file the
// programs write is.
bool UninstallRecordPresent(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

void ReportInstalled(Reporter& out) {
  out.Line(Red("Uninstall file: ") + LightRed(kUninstallFileName) + Red(" found.  Use ") +
           LightRed(kUninstallerName) + Red(" to remove"));
  out.Line(Red("the current installation of ") + LightRed(kFactionName) +
           Red(" first.  If it is not"));
  out.Line(Red("currently installed, then simply delete the uninstall file."));
}

void ReportCannotInstall(Reporter& out, std::string_view reason,
                         std::initializer_list<std::string_view> more) {
  out.Line("");
  out.Line("SORRY- CANNOT INSTALL!");
  out.Line("");
  out.Line(std::string(kFactionName) + std::string(reason));
  for (std::string_view line : more) out.Line(line);
}

class Installation {
 public:
  explicit Installation(Session& session)
      : session_(session),
        out_(session.out()),
        files_(session.files()),
        ui_path_(session.folder().Path(kUninstallFileName)),
        dat_path_(session.folder().Path(kInstallRecordFileName)) {}

  // Steps 8 to 11 of the run: the uninstall record, the installation, the closing line.
  void Run() {
    try {
      StartUninstallRecord();
      out_.Line(AnsiWhite() + Mark() + "BEGINNING INSTALATION...");
      Install();
      out_.Line(AnsiWhite() + Mark() + "INSTALATION COMPLETE...");
      record_.Close();
    } catch (...) {
      record_.Close();
      if (!game_changed_) TakeBackOwnFiles();
      throw;
    }
  }

 private:
  void StartUninstallRecord() {
    if (record_.Create(ui_path_) == io_error::kNone) {
      created_ui_ = true;
      return;
    }
    out_.Line(Red(Mark() + "Error Creating Uninstall file ") + LightRed(kUninstallFileName) +
              Red("."));
    out_.Line(Red(Mark() + "Sector information will not be saved."));
  }

  void Install() {
    if (!CheckSufficientRecords(files_, out_, session_.settings())) {
      session_.CloseGameFiles();
      ReportCannotInstall(
          out_, " could not be installed, due to an insufficient number of empty",
          {"records available.  Try deleting some old users that do not play often,",
           "or do a BIGBANG and specify a larger number of records for either Players,",
           "Ships, Planets or Corporations."});
      StopProgram(exit_code::kCannotInstall);
    }
    CreateInstallRecord();
    out_.Line(AnsiGreen() + Mark(1) + "Sufficient empty records found, beginning installation...");

    const std::optional<HomeChoice> home = ChooseHome(files_, out_, session_.lanes());
    if (!home) {
      session_.CloseGameFiles();
      ReportNoNebula(out_);
      StopProgram(exit_code::kFailure);
    }
    RecordHomeFirst(home->home_sector);
    game_changed_ = true;
    ConvertTerritory(files_, out_, session_.lanes(), record_, *home);
    CreateFaction(home->home_sector);
  }

  // Made before the first game record changes, so that a folder where it cannot be written
  // stops the installation while there is nothing to undo.
  void CreateInstallRecord() {
    UniqueFd file;
    const int error = OpenForWriting(dat_path_, {WriteMode::kTruncate}, file);
    if (error == io_error::kNone) {
      created_dat_ = true;
      return;
    }
    ReportIoError(out_, error, "creating: " + std::string(kInstallRecordFileName));
    session_.CloseGameFiles();
    ReportCannotInstall(out_, " could not be installed, due to the inability to create the data",
                        {"file ZORVASHI.DAT."});
    StopProgram(exit_code::kCannotInstall);
  }

  // ZORVASHI.DAT names the home sector and the corporation the faction will take before the
  // first game record changes: an installation stopped from there on (a failed write, a signal)
  // leaves the uninstaller what it needs to take back what was done. A file that cannot be
  // written stops the installation while there is nothing to undo.
  void RecordHomeFirst(uint16_t home_sector) {
    const uint16_t corporation = FindEmptyCorp(files_);
    int error = 0;
    if (WriteInstallRecord(dat_path_, home_sector, corporation, &error)) return;
    ReportIoError(out_, error, "writing: " + std::string(kInstallRecordFileName));
    session_.CloseGameFiles();
    ReportCannotInstall(out_, " could not be installed, due to the inability to create the data",
                        {"file ZORVASHI.DAT."});
    StopProgram(exit_code::kCannotInstall);
  }

  void CreateFaction(uint16_t home_sector) {
    const FactionContext context{files_, out_, session_.settings(), session_.random()};
    const uint16_t corporation = CreateFactionCorporation(context);
    WriteHome(home_sector, corporation);
    CreateFactionPlayers(context, corporation, home_sector);
    for (std::string_view name : kHomePlanetNames) {
      PlanetRecord planet;
      const uint16_t number = CreateHomePlanet(context, name, corporation, home_sector, planet);
      files_.WritePlanet(number, planet);
    }
    SetUpDefaultDefences(context, corporation, home_sector);
    AnnounceFaction(files_);
  }

  // The game records are being written by now: a failure is reported with what the file must
  // hold, so that the sysop can write it by hand, and the installation goes on.
  void WriteHome(uint16_t home_sector, uint16_t corporation) {
    int error = 0;
    if (WriteInstallRecord(dat_path_, home_sector, corporation, &error)) return;
    ReportIoError(out_, error, "writing: " + std::string(kInstallRecordFileName));
    out_.Line(Red(Mark() + std::string(kInstallRecordFileName) + " must hold the home sector ") +
              LightRed(IntToText(home_sector)) + Red(" and the corporation ") +
              LightRed(IntToText(corporation)) + Red(", one a line."));
  }

  void TakeBackOwnFiles() {
    if (created_ui_) ::unlink(ui_path_.c_str());
    if (created_dat_) ::unlink(dat_path_.c_str());
  }

  Session& session_;
  Reporter& out_;
  HostFiles& files_;
  std::string ui_path_;
  std::string dat_path_;
  UninstallWriter record_;
  bool created_ui_ = false;
  bool created_dat_ = false;
  bool game_changed_ = false;
};

}  // namespace

SessionOptions InstallSessionOptions(std::string module_dir) {
  SessionOptions options;
  options.utility_title = true;
  options.fresh_log = true;
  options.module_dir = std::move(module_dir);
  return options;
}

int RunInstallProgram(Runtime& runtime, SessionOptions options) {
  // A run refused because a faction is installed adds its lines to the log of that faction's days
  // instead of starting the log afresh: a second installer by mistake must not wipe it.
  const bool installed =
      UninstallRecordPresent(ModuleFolder(options.module_dir).Path(kUninstallFileName));
  if (installed) options.fresh_log = false;
  Session session(runtime, options);
  session.Start();
  session.ConfineOutputBelowBanner();
  if (installed) {
    ReportInstalled(session.out());
    StopProgram(exit_code::kFailure);
  }
  session.OpenGameFiles();
  LaneContext lanes = session.Lanes();
  if (!LoadSpaceLanes(lanes)) StopProgram(exit_code::kFailure);
  Installation(session).Run();
  session.Finish();
  return exit_code::kOk;
}

}  // namespace zorv::install
