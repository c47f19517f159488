#ifndef ZORV_TESTS_INSTALL_PROGRAM_FOLDER_H_
#define ZORV_TESTS_INSTALL_PROGRAM_FOLDER_H_

// The installer, the uninstaller and the turn reset as cron starts them: a game in game/ (a
// small universe shaped by the test, or a generated one), the module's files in run/, and the
// built program run in run/ with its account captured. Records are read back from the disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/faction/faction_data.h"
#include "core/hostdata/owner_code.h"
#include "core/settings/module_settings.h"
#include "tests/support/game_folders.h"
#include "tests/support/mini_universe.h"
#include "tests/support/program_runner.h"
#include "tests/support/settings_file.h"
#include "tests/support/temp_dir.h"

namespace zorv::testing {

// "»" as the programs write it to a terminal or a pipe (UTF-8).
inline const std::string kOutMark = "\u00BB";

class ProgramFolderTest : public ::testing::Test, public GameFolders {
 public:
  explicit ProgramFolderTest(MiniUniverseSize size = {}) : universe(size) {
    settings = PlayingSettings(GameDir());
  }

  // The universe and the settings written; nothing else of the module's files.
  void WriteGame() {
    universe.Write(GameDir());
    WriteSettings();
  }
  void WriteSettings() { WriteSettingsFile(RunFile("ZORVASHI.INI"), settings); }
  void WriteInstallRecord(int home, int corporation) {
    WriteFile(RunFile("ZORVASHI.DAT"),
              std::to_string(home) + "\r\n" + std::to_string(corporation) + "\r\n");
  }
  // Navigation data for the special ports 11, 12, 13 of a mini universe, with the given lane
  // sectors, so that no lanes are computed and no prompt is shown.
  void WriteNavigation(const std::vector<int>& lanes = {}) {
    WriteFile(RunFile("MAXHOPS.DAT"), " 45\r\n");
    std::string ports;
    for (int i = 1; i <= 3; ++i) {
      const std::string port = std::to_string(universe.config.SpecialPort(i));
      ports += std::string(4 - port.size(), ' ') + port + "\r\n";
    }
    WriteFile(RunFile("0&9PORTS.DAT"), ports);
    std::string fedspace;
    for (int sector : lanes) fedspace += std::to_string(sector) + "\r\n";
    WriteFile(RunFile("FEDSPACE.DAT"), fedspace);
  }

  ProgramRun Run(const std::string& program, std::vector<std::string> args = {},
                 const std::string& input = {}) {
    ProgramOptions options;
    options.working_dir = RunDir();
    options.args = std::move(args);
    options.input = input;
    options.env["ZORVASHI_SEED"] = "11";
    return RunBuiltProgram(program, options);
  }

  static bool HasLine(const ProgramRun& run, const std::string& line) {
    const auto lines = run.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool Has(const ProgramRun& run, const std::string& text) {
    return run.out.find(text) != std::string::npos;
  }
  // The lines from the first that starts with `first`, `count` of them.
  static std::vector<std::string> LinesFrom(const ProgramRun& run, const std::string& first,
                                            std::size_t count) {
    const auto lines = run.Lines();
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(first, 0) == 0; });
    std::vector<std::string> out;
    for (; it != lines.end() && out.size() < count; ++it) out.push_back(*it);
    return out;
  }

  // Every file of a folder by name, for comparisons before and after.
  static std::map<std::string, std::string> Snapshot(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.is_regular_file()) {
        files[entry.path().filename().string()] = ReadFile(entry.path().string());
      }
    }
    return files;
  }

  bool RunFileExists(const std::string& name) const {
    return std::filesystem::exists(std::filesystem::symlink_status(RunFile(name)));
  }

  MiniUniverse universe;
  ModuleSettings settings;
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_INSTALL_PROGRAM_FOLDER_H_
