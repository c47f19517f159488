/*
 * Runs the configuration menu: one item per settings screen in SettingsScreens order, then save,
 * then abort. The note box is drawn once into a copy of the display, and every pass redraws the
 * menu over that copy, which also wipes a settings screen that has just closed. A chosen screen
 * item runs that screen on the shared settings and then comes back to the menu.
 */
#include "config/screens/main_menu.h"

#include <string>
#include <vector>

#include "config/screens/screen_layouts.h"
#include "config/screens/settings_screen.h"
#include "config/widgets/frame.h"
#include "config/widgets/theme.h"
#include "config/widgets/vertical_menu.h"

namespace zorv::config {
namespace {

constexpr Rect kNoteBox{5, 17, 75, 22};
constexpr int kNoteCol = 8;
constexpr int kNoteRow = 18;
constexpr std::string_view kNoteLines[] = {
    "We've attempted to make this STARLINQ as user-configurable as",
    "possible.  If there's a particular setting which you feel would",
    "enhance the performance of the STARLINQ, then please feel free",
    "to let us know.  We will be more than happy to add more options!",
};
constexpr std::string_view kSaveItem = "Save Settings & Exit";
constexpr std::string_view kAbortItem = "Abort & Exit";
constexpr int kMenuTop = 3;

// The menu is built twice: the probe at column 1 only measures the menu's width, so the second one
// can be centred on the screen.
VerticalMenu MakeMenu() {
  std::vector<std::string> items;
  for (const ScreenLayout& layout : SettingsScreens()) items.emplace_back(layout.menu_item);
  items.emplace_back(kSaveItem);
  items.emplace_back(kAbortItem);
  const VerticalMenu probe(std::string(kMenuTitle), items, 1, kMenuTop);
  const int left = CenteredColumn(1, kScreenWidth, std::string(probe.rect().width(), ' '));
  return VerticalMenu(std::string(kMenuTitle), std::move(items), left, kMenuTop);
}

}  // namespace

void DrawMenuNote(CellScreen& screen) {
  DrawBox(screen, kNoteBox, theme::kNoteBox);
  int row = kNoteRow;
  for (std::string_view line : kNoteLines) screen.Put(kNoteCol, row++, line, theme::kNoteBox);
}

MenuExit RunMainMenu(Display& display, ModuleSettings& settings) {
  const std::span<const ScreenLayout> screens = SettingsScreens();
  const int save_item = static_cast<int>(screens.size()) + 1;
  VerticalMenu menu = MakeMenu();
  // `under` holds the background plus the note, so restoring it before each draw clears whatever
  // was drawn over it.
  CellScreen under = display.screen();
  DrawMenuNote(under);
  while (true) {
    display.screen() = under;
    menu.Draw(display.screen());
    const MenuResult result = menu.HandleKey(display.ReadKey());
    if (result.kind == MenuResult::Kind::kEscaped) return MenuExit::kAbort;
    // Any other result, such as a cursor move, only redraws the menu.
    if (result.kind != MenuResult::Kind::kChosen) continue;
    // With nine screens, items 1 to 9 open screens, 10 saves and 11 aborts.
    if (result.item == save_item) return MenuExit::kSave;
    if (result.item > save_item) return MenuExit::kAbort;
    // Items are 1-based, so item n opens screens[n - 1]; its edits stay in settings for later
    // visits and for the save.
    RunSettingsScreen(display, screens[static_cast<std::size_t>(result.item - 1)], settings);
  }
}

}  // namespace zorv::config
