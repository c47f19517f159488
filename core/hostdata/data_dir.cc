/*
 * Builds the game's data directory path and finds a game file in it. A file is looked up first
 * under its exact upper-case name, then by a case-insensitive scan of the directory.
 */
#include "core/hostdata/data_dir.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "core/runtime/text.h"

namespace zorv {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Characters pass through unsigned char first, because toupper on a negative char value
           // is undefined.
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

bool Exists(const std::string& path) {
  struct stat st {};
  // lstat counts a symbolic link as present even when its target is missing.
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string NormaliseDataDir(std::string_view path_to_tw) {
  std::string dir(path_to_tw);
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string ResolveGameFile(const std::string& data_dir, std::string_view upper_case_name) {
  const std::string exact = data_dir + std::string(upper_case_name);
  if (Exists(exact)) return exact;
  DIR* dir = ::opendir(data_dir.c_str());
  // An unreadable directory gives the exact name, which is where a missing file would be created.
  if (!dir) return exact;
  // Several spellings of one name: the first in byte order, so that every run picks the same.
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (SameIgnoringCase(name, upper_case_name) && (found.empty() || name < found)) {
      found = name;
    }
  }
  ::closedir(dir);
  return found.empty() ? exact : data_dir + found;
}

}  // namespace zorv
