#ifndef ZORV_CONFIG_SETTINGS_READER_H_
#define ZORV_CONFIG_SETTINGS_READER_H_

// The editor's side of reading ZORVASHI.INI: the fields show what the reading programs would run
// on, so the operator sees the settings in force. A hand-edited file may hold anything; each value
// is read by the programs' own rules (garbage reads 0, a byte keeps its low eight bits, TRUE is a
// set flag). A number outside its field's range is shown as it is and kept on save unless the
// operator edits it (leaving such a field asks for a value within the range): the built-in
// citadel level 7 of the reading programs, say, must not turn into 6 because the file was saved.

#include <string>

#include "core/settings/module_settings.h"

namespace zorv::config {

// Reads the file into settings; false, with settings untouched, when it cannot be opened.
bool EditorReadSettings(const std::string& path, ModuleSettings& settings);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_SETTINGS_READER_H_
