/*
 * Tests the editor's settings screens on their own, each test checking what a run leaves in
 * ModuleSettings and in screens captured before chosen keys. Frames, titles and labels are checked
 * through DrawSettingsWindow alone, while editing runs RunSettingsScreen on a ScriptedTerminal
 * with scripted keys. Screen finds a layout by its title, RunScreen runs one layout on a copy of
 * the settings, and Shown reads a field's text at the place FieldFor gives it. The tests number
 * fields from 1, in the order of the layout's fields.
 */
#include "config/screens/settings_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "config/screens/field_binding.h"
#include "config/screens/pick_lists.h"
#include "config/settings_reader.h"
#include "config/widgets/theme.h"
#include "core/settings/settings_table.h"
#include "tests/config/scripted_terminal.h"
#include "tests/support/temp_dir.h"

namespace zorv::config {
namespace {

using testing::Keys;
using testing::Repeat;
using testing::ScriptedTerminal;
using testing::Typed;

// A title that matches no layout throws, so a misspelt title fails the test instead of using some
// other screen.
const ScreenLayout& Screen(std::string_view title) {
  for (const ScreenLayout& layout : SettingsScreens()) {
    if (layout.title == title) return layout;
  }
  throw std::logic_error("no screen " + std::string(title));
}

// Runs the screen on the keys (then Escape) and returns the settings it leaves.
ModuleSettings RunScreen(ScriptedTerminal& terminal, std::string_view title,
                         ModuleSettings settings = EditorDefaultSettings()) {
  // The settings come by value, so each run starts from the given values and the caller's object
  // stays as it was; the edited copy is returned.
  Display display(terminal);
  RunSettingsScreen(display, Screen(title), settings);
  return settings;
}

// The text of the field on the screen.
std::string Shown(const CellScreen& screen, const ScreenLayout& layout, int number) {
  // FieldFor places the field from its layout entry and the screen's label column, and Text reads
  // exactly the field's width, padding included.
  const FieldSpec field =
      FieldFor(layout.fields[static_cast<std::size_t>(number - 1)], layout.label_col);
  return screen.Text(field.col, field.row, field.width);
}

TEST(SettingsScreenTest, EveryScreenHasItsWindowTitleNoteAndLabels) {
  ASSERT_EQ(SettingsScreens().size(), 10u);  // the nine of the original editor, then safety
  for (const ScreenLayout& layout : SettingsScreens()) {
    SCOPED_TRACE(layout.title);
    CellScreen screen;
    DrawSettingsWindow(screen, layout);
    const Rect& w = layout.window;
    // The title is centred between the window's left and right edges on its top row, and the
    // 15-character pick-list note is centred the same way on its bottom row.
    EXPECT_EQ(screen.Text(CenteredColumn(w.left, w.right, layout.title), w.top,
                          static_cast<int>(layout.title.size())),
              layout.title);
    EXPECT_EQ(screen.Text(CenteredColumn(w.left, w.right, kPickListNote), w.bottom, 15),
              kPickListNote);
    EXPECT_EQ(screen.At(w.left, w.top).ch, 201);
    EXPECT_EQ(screen.At(w.right, w.bottom).ch, 188);
    // Each label starts at the layout's label column on its own field's row.
    for (const FieldLayout& field : layout.fields) {
      EXPECT_EQ(screen.Text(layout.label_col, field.row, static_cast<int>(field.label.size())),
                field.label);
    }
  }
}

TEST(SettingsScreenTest, FieldsLieOnTheDotsWithTheirSettingsKindAndRange) {
  struct Case {
    std::string_view title;
    int number;
    int col, row, width;
    FieldKind kind;
    int32_t min, max;
  };
  // Text fields carry no range, shown as 0 to 0. The citadel field, number 6 of the planetary
  // screen, is one character wide at column 56, row 10, for levels 0 to 6; the refusal test later
  // finds that same cell focused.
  const Case cases[] = {
      {"[GLOBAL SETTINGS]", 1, 21, 10, 54, FieldKind::kText, 0, 0},
      {"[PLANETARY SETTINGS]", 6, 56, 10, 1, FieldKind::kNumber, 0, 6},
      {"[PLANETARY SETTINGS]", 14, 50, 19, 7, FieldKind::kNumber, 1, 500000},
      {"[TERRITORIAL DEFENSE SETTINGS]", 2, 55, 11, 3, FieldKind::kNumber, 0, 250},
      {"[ATTACK SETTINGS]", 8, 56, 17, 1, FieldKind::kChoice, 0, 0},
      {"[ADVANCEMENT SETTINGS]", 7, 50, 15, 7, FieldKind::kNumber, 0, 1000000},
      {"[SHIP SETTINGS]", 2, 55, 12, 2, FieldKind::kNumber, 1, 19},
      {"[MISCELLANEOUS SETTINGS]", 5, 51, 15, 7, FieldKind::kText, 0, 0},
      {"[MISCELLANEOUS SETTINGS]", 7, 53, 17, 5, FieldKind::kNumber, 0, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " field " + std::to_string(c.number));
    const ScreenLayout& layout = Screen(c.title);
    const FieldSpec field =
        FieldFor(layout.fields[static_cast<std::size_t>(c.number - 1)], layout.label_col);
    EXPECT_EQ(field.col, c.col);
    EXPECT_EQ(field.row, c.row);
    EXPECT_EQ(field.width, c.width);
    EXPECT_EQ(field.kind, c.kind);
    EXPECT_EQ(field.min, c.min);
    EXPECT_EQ(field.max, c.max);
  }
}

TEST(SettingsScreenTest, ShowsTheValuesOfAGivenSettingsFile) {
  zorv::testing::TempDir dir;
  zorv::testing::WriteFile(dir.File("ZORVASHI.INI"),
                           "[GLOBAL]\r\nPathToTW=/srv/TW/Data\r\n[PLANETS]\r\n"
                           "RestockPlanetShields=4321\r\nInitialPlanetCitadel=2\r\n"
                           "[ADVANCEMENT]\r\nDroppedFighterMode=toll\r\nAllowNewPlanets=yes\r\n"
                           "AllowCitadelUpgrades=no\r\nMaxFightersToDrop=999999\r\n");
  ModuleSettings settings = EditorDefaultSettings();
  ASSERT_TRUE(EditorReadSettings(dir.File("ZORVASHI.INI"), settings));

  ScriptedTerminal global;
  RunScreen(global, "[GLOBAL SETTINGS]", settings);
  // A 12-character path fills the 54-wide field, followed by 42 blanks.
  EXPECT_EQ(Shown(global.before_key(0), Screen("[GLOBAL SETTINGS]"), 1),
            "/srv/TW/Data" + std::string(42, ' '));

  // Missing keys read as 0, as the programs read them; 0 is below the first field's range, so
  // the operator gives it a value before Escape leaves the field.
  ScriptedTerminal planets(Typed("1"));
  RunScreen(planets, "[PLANETARY SETTINGS]", settings);
  EXPECT_EQ(Shown(planets.before_key(0), Screen("[PLANETARY SETTINGS]"), 6), "2");
  EXPECT_EQ(Shown(planets.before_key(0), Screen("[PLANETARY SETTINGS]"), 14), "4321   ");
  // Numbers are padded to the field's width of 7, and field 1, missing from the file, shows 0.
  EXPECT_EQ(Shown(planets.before_key(0), Screen("[PLANETARY SETTINGS]"), 1), "0      ");

  ScriptedTerminal advancement;
  RunScreen(advancement, "[ADVANCEMENT SETTINGS]", settings);
  const ScreenLayout& layout = Screen("[ADVANCEMENT SETTINGS]");
  // Yes and no show as Y and N, and the toll fighter mode shows as the single letter T.
  EXPECT_EQ(Shown(advancement.before_key(0), layout, 1), "Y");
  EXPECT_EQ(Shown(advancement.before_key(0), layout, 4), "N");
  EXPECT_EQ(Shown(advancement.before_key(0), layout, 7), "999999 ");
  EXPECT_EQ(Shown(advancement.before_key(0), layout, 8), "T");
  // Field 1 of this screen lies at column 56, row 9, and holds the focus when the screen opens.
  EXPECT_TRUE(advancement.before_key(0).At(56, 9).focus);  // field 1 is selected
}

TEST(SettingsScreenTest, UpOnTheFirstFieldReachesTheLast) {
  // Up on field 1 wraps to the last field. On the planetary screen that is field 14, restock
  // shields, with a range of 1 to 500000, and it takes 777.
  ScriptedTerminal planets(Keys({{kUpKey}, Typed("777")}));
  EXPECT_EQ(RunScreen(planets, "[PLANETARY SETTINGS]").RestockPlanetShields, 777);

  ScriptedTerminal ships(Keys({{kUpKey}, Typed("3")}));
  const ModuleSettings settings = RunScreen(ships, "[SHIP SETTINGS]");
  EXPECT_EQ(settings.BestShipClass, 3);
  // Only the last field changes: the first, InitialShipClass, keeps its default of 10.
  EXPECT_EQ(settings.InitialShipClass, 10);

  ScriptedTerminal logging(Keys({{kUpKey}, Typed("n")}));
  EXPECT_FALSE(RunScreen(logging, "[LOG FILE SETTINGS]").ANSIInLog);
}

TEST(SettingsScreenTest, ACitadelLevelOutOfRangeIsRefusedWithItsRange) {
  // Keys 0 to 4 move to field 6, key 5 types 7, key 6 is Escape, key 7 is Down and key 8 types 5.
  // The screens before keys 7 and 8 show the refusal of Escape and of Down.
  ScriptedTerminal terminal(
      Keys({Repeat(kDownKey, 5), Typed("7"), {kEscapeKey, kDownKey}, Typed("5")}));
  const ModuleSettings settings = RunScreen(terminal, "[PLANETARY SETTINGS]");
  // The 5 lands in field 6, so the refused keys left the focus there; the message on row 24 gives
  // the field's range.
  EXPECT_EQ(settings.InitialPlanetCitadel, 5);
  for (std::size_t key : {7u, 8u}) {  // after the refused Escape and the refused Down
    EXPECT_NE(terminal.before_key(key).Text(1, 24).find("Please enter a number from 0 to 6."),
              std::string::npos);
    EXPECT_TRUE(terminal.before_key(key).At(56, 10).focus);
  }
}

TEST(SettingsScreenTest, TheSafetyGuardsAreEditedLikeTheOtherSettings) {
  // Field 1 takes n, and field 2 gets the second entry of its pick list. Field 3 is given 0, below
  // its range of 1 to 99, before 30 is typed.
  ScriptedTerminal terminal(Keys({Typed("n"),
                                  {kDownKey},
                                  {kF2Key, kDownKey, kEnterKey},
                                  {kDownKey},
                                  Typed("0"),
                                  {kDownKey},
                                  Typed("30")}));
  const ModuleSettings settings = RunScreen(terminal, "[SAFETY SETTINGS]");
  EXPECT_FALSE(settings.CheckRunningGame);
  EXPECT_FALSE(settings.BackupGameFiles);
  EXPECT_EQ(settings.BackupsToKeep, 30);
  bool refused = false;
  // The key of the refusal is not pinned down, so every screen read is searched for its message.
  for (std::size_t key = 0; key < terminal.keys_read(); ++key) {
    refused |= terminal.before_key(key).Text(1, 24).find("Please enter a number from 1 to 99.") !=
               std::string::npos;
  }
  EXPECT_TRUE(refused) << "no copies at all is refused";
}

TEST(SettingsScreenTest, PickListsSetTheFieldOrDoNothing) {
  // Killed Out for Death Delay: F2 offers yes/no.
  ScriptedTerminal death_delay({kUpKey, kF2Key, kDownKey, kEnterKey});
  EXPECT_FALSE(RunScreen(death_delay, "[ATTACK SETTINGS]").UseDeathDelay);
  // Up reaches the last field, 8; before_key(2) shows the list just opened, with YES first and
  // focused at column 61. Down and Enter pick NO, and field 8 then shows N.
  EXPECT_EQ(death_delay.before_key(2).Text(60, 17, 6), " YES  ");
  EXPECT_TRUE(death_delay.before_key(2).At(61, 17).focus);
  EXPECT_EQ(Shown(death_delay.before_key(4), Screen("[ATTACK SETTINGS]"), 8), "N");

  // Finding Cloaked Odds: no list, F2 changes nothing.
  ScriptedTerminal cloaked({kUpKey, kUpKey, kF2Key});
  RunScreen(cloaked, "[ATTACK SETTINGS]");
  // The screen after F2 equals the one before it, so this field has no list and F2 draws nothing.
  EXPECT_EQ(cloaked.before_key(3), cloaked.before_key(2));

  // Escape closes a list and keeps the value.
  ScriptedTerminal escaped({kF2Key, kDownKey, kEscapeKey});
  // Down inside the list followed by Escape leaves field 1 at its default, true.
  EXPECT_TRUE(RunScreen(escaped, "[ATTACK SETTINGS]").AllowClaimPlanets);

  ScriptedTerminal mode(Keys({Repeat(kDownKey, 7), {kF2Key, kHomeKey, kEnterKey}}));
  // Home picks the list's first entry, the defensive mode.
  EXPECT_EQ(RunScreen(mode, "[ADVANCEMENT SETTINGS]").DroppedFighterMode, fighter_mode::kDefensive);

  ScriptedTerminal ship({kF2Key, kEndKey, kEnterKey});
  // End picks the list's last entry, class 19, and the open list shows a SHIP CLASSES title
  // somewhere on the screen.
  EXPECT_EQ(RunScreen(ship, "[SHIP SETTINGS]").InitialShipClass, 19);
  bool titled = false;
  for (int row = 1; row <= kScreenHeight; ++row) {
    titled |= ship.before_key(1).Text(1, row).find("SHIP CLASSES") != std::string::npos;
  }
  EXPECT_TRUE(titled);

  ScriptedTerminal players({kDownKey, kF2Key, kHomeKey, kDownKey, kEnterKey});
  // On field 2 of the miscellaneous screen, Home then Down picks the list's second entry, which
  // sets 2.
  EXPECT_EQ(RunScreen(players, "[MISCELLANEOUS SETTINGS]").AllowAllToPlay, 2);
}

TEST(SettingsScreenTest, TheDaysListTagsDaysWithTheSpaceBar) {
  // Four Downs reach field 5, the days to run.
  const std::vector<Key> to_days_to_run = Repeat(kDownKey, 4);
  // Untag Monday, Wednesday, Thursday and Saturday of 1234567: Sunday, Tuesday, Friday stay.
  ScriptedTerminal tagged(Keys({to_days_to_run,
                                {kF2Key, kDownKey, kSpaceKey},
                                Repeat(kDownKey, 2),
                                {kSpaceKey, kDownKey, kSpaceKey},
                                Repeat(kDownKey, 2),
                                {kSpaceKey, kEnterKey}}));
  // From 1234567, with the cursor on day 1: Down and Space untag 2, two Downs reach 4 and Space
  // untags it. Down and Space then untag 5, two Downs reach 7 and Space untags it, and Enter keeps
  // 1, 3 and 6.
  EXPECT_EQ(RunScreen(tagged, "[MISCELLANEOUS SETTINGS]").DaysToRun, "136");
  const CellScreen& open = tagged.before_key(5);
  // The screen before key 5, the first Down inside the list, shows the list's message at column
  // 11, row 5.
  EXPECT_EQ(open.Text(11, 5, static_cast<int>(kDaysListMessage.size())), kDaysListMessage);

  ModuleSettings some_days = EditorDefaultSettings();
  some_days.DaysToRun = "R";
  ScriptedTerminal escaped(Keys({to_days_to_run, {kF2Key, kSpaceKey, kEscapeKey}}));
  // Space followed by Escape discards the tagging, so the stored R is kept.
  EXPECT_EQ(RunScreen(escaped, "[MISCELLANEOUS SETTINGS]", some_days).DaysToRun, "R");

  some_days.DaysToRestock = "27";
  ScriptedTerminal emptied(Keys({Repeat(kDownKey, 5),
                                 {kF2Key, kDownKey, kSpaceKey},
                                 Repeat(kDownKey, 5),
                                 {kSpaceKey, kEnterKey}}));
  // From 27: Down and Space untag 2, five Downs reach 7 and Space untags it, and Enter leaves no
  // day at all, an empty string.
  EXPECT_EQ(RunScreen(emptied, "[MISCELLANEOUS SETTINGS]", some_days).DaysToRestock, "");
}

TEST(SettingsScreenTest, ALongPathIsKeptUnlessItsFieldIsEdited) {
  ModuleSettings settings = EditorDefaultSettings();
  // The path is 80 characters, longer than the 54-wide field.
  settings.PathToTW = "/srv/" + std::string(70, 'D') + "/Data";
  ScriptedTerminal look({kEndKey, kHomeKey});
  // Moving with End and Home edits nothing, so the whole path is kept, beyond what the field
  // shows.
  EXPECT_EQ(RunScreen(look, "[GLOBAL SETTINGS]", settings).PathToTW, settings.PathToTW);

  ScriptedTerminal edit(Keys({{kEndKey, kBackspaceKey}, Typed("x")}));
  // An edit keeps only what the field holds: End goes to its 54th character, Backspace removes it,
  // and x follows the first 53.
  EXPECT_EQ(RunScreen(edit, "[GLOBAL SETTINGS]", settings).PathToTW,
            settings.PathToTW.substr(0, 53) + "x");

  ScriptedTerminal retype(Typed("/Games/TW2002"));
  // Typing first on the field replaces the whole value rather than inserting into it.
  EXPECT_EQ(RunScreen(retype, "[GLOBAL SETTINGS]", settings).PathToTW, "/Games/TW2002");
}

}  // namespace
}  // namespace zorv::config
