// The editor from start to end on a scripted terminal: title screen, reading, menu, save.

#include "config/editor_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/screens/main_menu.h"
#include "config/screens/title_screen.h"
#include "config/widgets/theme.h"
#include "tests/config/scripted_terminal.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace zorv::config {
namespace {

using testing::Keys;
using testing::Repeat;
using testing::ScriptedTerminal;
using testing::Typed;
using ::zorv::testing::ReadFile;
using ::zorv::testing::WriteFile;
namespace fs = std::filesystem;

// From the menu: open Planetary Settings, set the first field to 5000, and leave the screen.
const std::vector<Key> kEditFuelOre = Keys({{kDownKey, kEnterKey}, Typed("5000"), {kEscapeKey}});
// From the menu (on Planetary Settings): Save Settings & Exit.
const std::vector<Key> kSave = Keys({Repeat(kUpKey, 3), {kEnterKey}});

// Each test gets its own temporary folder; RunOn runs the whole editor on that folder with the
// scripted keys, and Ini names the settings file in it.
class EditorAppTest : public ::testing::Test {
 protected:
  std::string Ini() const { return dir_.File("ZORVASHI.INI"); }
  int RunOn(ScriptedTerminal& terminal) { return RunEditor(terminal, dir_.path()); }

  zorv::testing::TempDir dir_;
};

TEST_F(EditorAppTest, TitleScreenAndMenu) {
  WriteFile(Ini(), "[GLOBAL]\r\n");
  ScriptedTerminal terminal;
  EXPECT_EQ(RunOn(terminal), 0);
  // before_key(0) is the screen before the first key is read, here the title screen and menu as
  // first drawn.
  const CellScreen& screen = terminal.before_key(0);
  // The title stands on row 1 after 21 blanks and before 22, so its first character is at column
  // 22, which has the title colors while column 1 has the fill colors.
  EXPECT_EQ(screen.Text(1, 1),
            std::string(21, ' ') + std::string(kEditorTitle) + std::string(22, ' '));
  EXPECT_EQ(screen.At(22, 1).colors, theme::kTitleBar);
  EXPECT_EQ(screen.At(1, 1).colors, theme::kTitleBarFill);
  EXPECT_NE(screen.Text(1, 25).find(kMakersNotice), std::string::npos);
  EXPECT_EQ(screen.At(2, 2).ch, 178);
  EXPECT_EQ(screen.At(79, 24).ch, 178);
  EXPECT_EQ(screen.Text(8, 18, 61),
            "We've attempted to make this STARLINQ as user-configurable as");
  EXPECT_EQ(screen.Text(8, 21, 64),
            "to let us know.  We will be more than happy to add more options!");
  EXPECT_EQ(screen.At(8, 18).colors, theme::kNoteBox);

  const std::string items[] = {
      "Global Settings",      "Planetary Settings",   "Home Sector Settings",
      "Territorial Settings", "Attack Settings",      "Advancement Settings",
      "Ship Class Settings",  "Log File Settings",    "Miscellaneous Settings",
      "Safety Settings",      "Save Settings & Exit", "Abort & Exit"};
  EXPECT_NE(screen.Text(1, 3).find(kMenuTitle), std::string::npos);
  // The twelve items stand on rows 4 to 15 in this order, and kSave depends on it: Up three times
  // from Planetary Settings, item 2, wraps to item 11, Save Settings & Exit.
  for (int i = 0; i < 12; ++i) {
    EXPECT_NE(screen.Text(1, 4 + i).find(items[i]), std::string::npos) << items[i];
  }
  // find gives a 0-based offset while screen columns start at 1, hence bar + 1: the highlight lies
  // on Global Settings in row 4 and not on row 5.
  const int bar = static_cast<int>(screen.Text(1, 4).find("Global"));
  EXPECT_TRUE(screen.At(bar + 1, 4).focus);
  EXPECT_FALSE(screen.At(bar + 1, 5).focus);
  EXPECT_TRUE(terminal.timed().empty());  // no message to wait for when the file is there
}

TEST_F(EditorAppTest, NoFileShowsTheDefaultsMessageAndEscapeWritesNothing) {
  ScriptedTerminal terminal(kEditFuelOre);
  EXPECT_EQ(RunOn(terminal), 0);
  // Without a settings file, the one timed message is the no-file notice at column 10, row 10,
  // shown for kMessageTime; the fuel ore edit still writes nothing, so the folder stays empty.
  ASSERT_EQ(terminal.timed().size(), 1u);
  EXPECT_EQ(terminal.timed()[0].time, kMessageTime);
  EXPECT_EQ(terminal.timed()[0].screen.Text(10, 10, static_cast<int>(kNoFileMessage.size())),
            kNoFileMessage);
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

// Two runs on the same file: one leaves the menu with Escape, and the other picks Abort & Exit
// with End then Enter. The edited fuel ore is dropped both times, and no ZORVASHI.000 copy is
// made.
TEST_F(EditorAppTest, AbortAndEscapeLeaveTheFileUntouchedEvenAfterEdits) {
  const std::string content = "[PLANETS]\r\nInitialPlanetFuelOre=7\r\n";
  WriteFile(Ini(), content);
  ScriptedTerminal escaped(Keys({kEditFuelOre, {kEscapeKey}}));
  EXPECT_EQ(RunOn(escaped), 0);
  ScriptedTerminal aborted(Keys({kEditFuelOre, {kEndKey, kEnterKey}}));
  EXPECT_EQ(RunOn(aborted), 0);
  EXPECT_EQ(ReadFile(Ini()), content);
  EXPECT_FALSE(fs::exists(dir_.File("ZORVASHI.000")));
}

TEST_F(EditorAppTest, SaveWritesTheEditsAndKeepsTheOldFile) {
  const std::string content = "[PLANETS]\r\nInitialPlanetFuelOre=7\r\n";
  WriteFile(Ini(), content);
  ScriptedTerminal terminal(Keys({kEditFuelOre, kSave}));
  EXPECT_EQ(RunOn(terminal), 0);
  // The save first keeps the old file as ZORVASHI.000, byte for byte, then writes the new one with
  // CRLF lines; searching with the line ends around each key matches whole lines only.
  EXPECT_EQ(ReadFile(dir_.File("ZORVASHI.000")), content);
  const std::string saved = ReadFile(Ini());
  EXPECT_NE(saved.find("\r\nInitialPlanetFuelOre=5000\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nInitialPlanetOrganics=0\r\n"), std::string::npos);  // as read
}

TEST_F(EditorAppTest, AFailedSaveIsShownAndTheOldSettingsStay) {
  const std::string content = "[PLANETS]\r\nInitialPlanetFuelOre=7\r\n";
  WriteFile(Ini(), content);
  ScriptedTerminal terminal(Keys({kEditFuelOre, kSave}));
  {
    // The file size limit holds only inside the braces, so the run's write fails and the editor
    // returns 1; the limit is lifted before the checks below.
    zorv::testing::FileSizeLimit disk_full(100);
    EXPECT_EQ(RunOn(terminal), 1);
  }
  ASSERT_EQ(terminal.timed().size(), 1u);
  EXPECT_NE(terminal.timed()[0].screen.Text(1, 10).find("Unable to write ZORVASHI.INI"),
            std::string::npos);
  // A failed save leaves ZORVASHI.INI as it was and makes no backup copy; the error is the one
  // timed message, on row 10.
  EXPECT_EQ(ReadFile(Ini()), content);
  EXPECT_FALSE(fs::exists(dir_.File("ZORVASHI.000")));
}

}  // namespace
}  // namespace zorv::config
