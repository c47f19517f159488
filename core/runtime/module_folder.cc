/*
 * The folder is kept ending in '/', so Path only appends a name; an empty folder gives bare names.
 */
#include "core/runtime/module_folder.h"

namespace zorv {

ModuleFolder::ModuleFolder(std::string dir) : dir_(std::move(dir)) {
  if (!dir_.empty() && dir_.back() != '/') dir_ += '/';
}

std::string ModuleFolder::Path(std::string_view name) const { return dir_ + std::string(name); }

}  // namespace zorv
