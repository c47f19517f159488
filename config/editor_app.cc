/*
 * Runs the editor in a fixed order: draw the title, read the settings over it, run the main menu,
 * then save unless the menu ended in abort. Reading and saving each put a busy box over a copy of
 * the current screen and put that copy back afterwards, so neither box nor any failure message
 * stays on the title or the menu.
 */
#include "config/editor_app.h"

#include "config/display.h"
#include "config/screens/main_menu.h"
#include "config/screens/title_screen.h"
#include "config/settings_reader.h"
#include "config/settings_writer.h"
#include "config/widgets/message_box.h"
#include "core/runtime/exit_codes.h"
#include "core/settings/settings_table.h"

namespace zorv::config {
namespace {

// Where the messages stand.
constexpr int kNoFileCol = 10;
constexpr int kNoFileRow = 10;
constexpr int kBusyCol = 22;
constexpr int kBusyRow = 12;
constexpr int kCannotCreateCol = 26;
constexpr int kFailureRow = 10;

// Starts from EditorDefaultSettings before the read; when EditorReadSettings reports failure, the
// no-file box stays up for kMessageTime or until a key, and then the screen beneath comes back.
ModuleSettings ReadSettings(Display& display, const std::filesystem::path& folder) {
  ModuleSettings settings = EditorDefaultSettings();
  const CellScreen under = display.screen();
  DrawMessageBox(display.screen(), kBusyCol, kBusyRow, kReadingMessage);
  display.Show();
  const bool read = EditorReadSettings((folder / kSettingsFileName).string(), settings);
  display.screen() = under;
  if (!read) {
    DrawMessageBox(display.screen(), kNoFileCol, kNoFileRow, kNoFileMessage);
    display.ShowFor(kMessageTime);
    display.screen() = under;
  }
  return settings;
}

bool SaveSettings(Display& display, const ModuleSettings& settings,
                  const std::filesystem::path& folder) {
  const CellScreen under = display.screen();
  DrawMessageBox(display.screen(), kBusyCol, kBusyRow, kWritingMessage);
  display.Show();
  const SaveResult result = EditorWriteSettings(settings, folder);
  display.screen() = under;
  if (result.status == SaveResult::Status::kSaved) return true;
  const std::string message = SaveFailureMessage(result);
  // A cannot-create message stands at its own fixed column; every other failure message is centred
  // by CenteredMessageColumn.
  const int col = result.status == SaveResult::Status::kCannotCreate
                      ? kCannotCreateCol
                      : CenteredMessageColumn(message);
  DrawMessageBox(display.screen(), col, kFailureRow, message);
  display.ShowFor(kMessageTime);
  display.screen() = under;
  return false;
}

}  // namespace

int RunEditor(Terminal& terminal, const std::filesystem::path& folder) {
  Display display(terminal);
  DrawTitleScreen(display.screen());
  ModuleSettings settings = ReadSettings(display, folder);
  // An aborted menu returns 0 without writing anything.
  if (RunMainMenu(display, settings) == MenuExit::kAbort) return exit_code::kOk;
  return SaveSettings(display, settings, folder) ? exit_code::kOk : exit_code::kFailure;
}

}  // namespace zorv::config
