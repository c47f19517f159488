/*
 * Renders the settings descriptor table in two ways: as a Markdown table for the README, and as a
 * random but valid settings file for soak runs. Both walk SettingDescriptors() in its order.
 * WithSettingsTable splices a freshly built table between the begin and end markers of a README
 * text. RandomSettingsFile draws every value from one Random seeded once, so the same seed and the
 * same descriptors give the same file.
 */
#include "tools/settingsdoc/settings_doc.h"

#include "core/runtime/random.h"
#include "core/settings/settings_table.h"

namespace zorv {
namespace {

std::string Shown(std::string_view value) {
  return value.empty() ? "(empty)" : "`" + std::string(value) + "`";
}

std::string Range(const SettingDescriptor& setting) {
  switch (setting.kind) {
    case SettingKind::kNumber:
      return std::to_string(setting.min) + " to " + std::to_string(setting.max);
    case SettingKind::kFlag:
      return "Y or N";
    case SettingKind::kFighterMode:
      return "DEFENSIVE, TOLL, OFFENSIVE";
    case SettingKind::kPath:
      return "a folder";
    case SettingKind::kDays:
      return "digits 1 to 7, or R";
    case SettingKind::kPassword:
      return "up to 8 characters";
  }
  return "";
}

std::string RandomValue(const SettingDescriptor& setting, Random& random,
                        const std::string& game_dir) {
  const std::string_view key = setting.key;
  // Draws from the inclusive range low to high, with the count of values taken in 64 bits; for 100
  // to 400 it passes 301.
  auto between = [&](int32_t low, int32_t high) {
    return std::to_string(
        low + static_cast<int32_t>(random.Next(static_cast<uint32_t>(int64_t{high} - low + 1))));
  };
  // Path, password and CheckRunningGame values take no draw, so only the other settings move the
  // shared Random along, and reordering the descriptors changes every later value.
  switch (setting.kind) {
    case SettingKind::kPath:
      return game_dir;
    case SettingKind::kPassword:
      return std::string(setting.built_in);
    case SettingKind::kDays:
      return random.Chance(85) ? "1234567" : "R";
    case SettingKind::kFighterMode: {
      const char* const modes[] = {"DEFENSIVE", "TOLL", "OFFENSIVE"};
      return modes[random.Next(3)];
    }
    case SettingKind::kFlag:
      if (key == "CheckRunningGame") return "Y";
      return random.Chance(50) ? "Y" : "N";
    case SettingKind::kNumber:
      if (key == "TurnsPerDay") return between(100, 400);
      if (key == "BackupsToKeep") return between(1, 3);
      return between(setting.min, setting.max);
  }
  return "";
}

}  // namespace

std::string SettingsMarkdownTable() {
  std::string table =
      "| Section | Key | Built-in | Editor offers | Values | Meaning |\n"
      "|---|---|---|---|---|---|\n";
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    // A password is not printed in a document that is published with the program.
    const bool secret = setting.kind == SettingKind::kPassword;
    table += "| " + std::string(setting.section) + " | `" + std::string(setting.key) + "` | " +
             (secret ? "(built in)" : Shown(setting.built_in)) + " | " +
             (secret ? "(built in)" : Shown(setting.editor_default)) + " | " + Range(setting) +
             " | " + std::string(setting.description) + " |\n";
  }
  return table;
}

// Keeps everything up to and including the begin marker's line, and everything from the end marker
// on, and replaces what lies between. The text comes back unchanged when a marker is missing or
// when the first end marker comes before the begin line.
std::string WithSettingsTable(const std::string& readme) {
  const std::string begin = std::string(kSettingsTableBegin) + "\n";
  const std::size_t start = readme.find(begin);
  const std::size_t end = readme.find(kSettingsTableEnd);
  if (start == std::string::npos || end == std::string::npos || end < start) return readme;
  return readme.substr(0, start + begin.size()) + SettingsMarkdownTable() + readme.substr(end);
}

std::string RandomSettingsFile(uint64_t seed, const std::string& game_dir) {
  Random random(seed);
  std::string file;
  std::string_view section;
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    // A section header is written whenever the section differs from the previous descriptor's, and
    // every line ends in CRLF.
    if (setting.section != section) {
      section = setting.section;
      file += "\r\n[" + std::string(section) + "]\r\n";
    }
    file += std::string(setting.key) + "=" + RandomValue(setting, random, game_dir) + "\r\n";
  }
  return file;
}

}  // namespace zorv
