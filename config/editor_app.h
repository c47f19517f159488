#ifndef ZORV_CONFIG_EDITOR_APP_H_
#define ZORV_CONFIG_EDITOR_APP_H_

// The editor from start to end on any terminal: the title screen, the settings read from
// ZORVASHI.INI, the configuration menu, and the save. Nothing is written unless the operator
// chooses "Save Settings & Exit".

#include <chrono>
#include <filesystem>
#include <string_view>

#include "config/terminal.h"

namespace zorv::config {

inline constexpr std::string_view kNoFileMessage =
    " Unable to Open ZORVASHI.INI, default values will be used. ";
inline constexpr std::string_view kReadingMessage = " Reading ZORVASHI.INI, Please Wait. ";
inline constexpr std::string_view kWritingMessage = " Writing ZORVASHI.INI, Please Wait. ";
// How long a message that needs no answer stays up; a key takes it down sooner.
inline constexpr std::chrono::milliseconds kMessageTime{5000};

// Edits ZORVASHI.INI in folder. Returns 0, or 1 when a save was asked for and failed (the message
// box has said why, and the old settings are still in place).
int RunEditor(Terminal& terminal, const std::filesystem::path& folder);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_EDITOR_APP_H_
