/*
 * Runs one settings screen. The window and labels are drawn once into a copy of the display, and a
 * field table is built from the layout with each field's current text. Each key goes to the table
 * first; an F2 the table did not use opens the current field's pick list. After the table is left,
 * the text of every field goes back into the settings and the earlier display is restored.
 */
#include "config/screens/settings_screen.h"

#include <string>
#include <vector>

#include "config/screens/field_binding.h"
#include "config/screens/pick_lists.h"
#include "config/widgets/field_table.h"
#include "config/widgets/theme.h"

namespace zorv::config {
namespace {

// Fields and values are pushed in layout order, so field number n is layout.fields[n - 1];
// RunSettingsScreen depends on this when it looks up a field's pick kind and setting by number.
FieldTable MakeFieldTable(const ScreenLayout& layout, const ModuleSettings& settings) {
  std::vector<FieldSpec> fields;
  std::vector<std::string> values;
  for (const FieldLayout& field : layout.fields) {
    fields.push_back(FieldFor(field, layout.label_col));
    values.push_back(FieldText(settings, SettingOf(field)));
  }
  LinkInNumberOrder(fields);
  return FieldTable(std::move(fields), std::move(values));
}

}  // namespace

void DrawSettingsWindow(CellScreen& screen, const ScreenLayout& layout) {
  DrawWindow(screen, layout.window, layout.title, kPickListNote,
             WindowLook{theme::kWindowFrame, theme::kWindowTitle});
  for (const FieldLayout& field : layout.fields) {
    screen.Put(layout.label_col, field.row, field.label, theme::kLabel);
  }
}

void RunSettingsScreen(Display& display, const ScreenLayout& layout, ModuleSettings& settings) {
  const CellScreen under = display.screen();
  CellScreen window = under;
  // Only the window and labels are drawn here; the table draws its fields over a fresh copy of the
  // window on every pass.
  DrawSettingsWindow(window, layout);
  FieldTable table = MakeFieldTable(layout, settings);
  while (true) {
    display.screen() = window;
    table.Draw(display.screen());
    const Key key = display.ReadKey();
    const FieldTable::Outcome outcome = table.HandleKey(key);
    if (outcome == FieldTable::Outcome::kLeft) break;
    // Unused keys other than F2 are ignored.
    if (outcome != FieldTable::Outcome::kUnused || key.kind != KeyKind::kF2) continue;
    const int number = table.current();
    const PickKind pick = layout.fields[static_cast<std::size_t>(number - 1)].pick;
    // Nothing comes back when the list is escaped or the field has no list, and the value is then
    // left as it was.
    if (auto chosen = RunPickList(display, pick, table.field_spec(number), table.value(number))) {
      table.SetValue(number, *chosen);
    }
  }
  // Every field's text is stored, edited or not, and only after the table has been left.
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    StoreFieldText(settings, SettingOf(layout.fields[i]), table.value(static_cast<int>(i) + 1));
  }
  display.screen() = under;
}

}  // namespace zorv::config
