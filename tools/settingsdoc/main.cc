// settingsdoc: the settings table of the code as the README's Markdown table, or a random valid
// settings file for soak runs.
//
//   settingsdoc                      prints the table
//   settingsdoc --readme README.md   rewrites the table inside README.md
//   settingsdoc --random SEED DIR    prints a random ZORVASHI.INI for the game in DIR

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/settingsdoc/settings_doc.h"

namespace {

int Usage() {
  std::cerr << "usage: settingsdoc [--readme README.md | --random SEED GAME_DIR]\n";
  return 2;
}

int RewriteReadme(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "settingsdoc: cannot read " << path << "\n";
    return 1;
  }
  const std::string updated = zorv::WithSettingsTable(text.str());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << updated;
  out.close();
  if (!out) {
    std::cerr << "settingsdoc: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cout << zorv::SettingsMarkdownTable();
    return 0;
  }
  if (args.size() == 2 && args[0] == "--readme") return RewriteReadme(args[1]);
  if (args.size() == 3 && args[0] == "--random") {
    uint64_t seed = 0;
    const std::string& text = args[1];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || end != text.data() + text.size()) return Usage();
    std::string dir = args[2];
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::cout << zorv::RandomSettingsFile(seed, dir);
    return 0;
  }
  return Usage();
}
