#ifndef ZORV_CORE_RUNTIME_MODULE_FOLDER_H_
#define ZORV_CORE_RUNTIME_MODULE_FOLDER_H_

#include <string>
#include <string_view>

namespace zorv {

// The folder that holds the module's own files: ZORVASHI.INI, .DAT, .UI, .LOG and the navigation
// data. The programs run in it, so by default it is the current directory; a session can be given
// another, so that nothing depends on where the process happens to stand.
class ModuleFolder {
 public:
  // Empty: the current directory.
  explicit ModuleFolder(std::string dir = {});

  const std::string& dir() const { return dir_; }
  // The path of one of the module's files: the bare name in the current directory, otherwise
  // the folder and the name.
  std::string Path(std::string_view name) const;

 private:
  std::string dir_;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_MODULE_FOLDER_H_
