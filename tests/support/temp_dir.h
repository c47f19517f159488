#ifndef ZORV_TESTS_SUPPORT_TEMP_DIR_H_
#define ZORV_TESTS_SUPPORT_TEMP_DIR_H_

#include <filesystem>
#include <string>

namespace zorv::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // path / name, as a string.
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Makes a folder the current one for the life of the object; the programs keep their own files
// in the current folder.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::filesystem::path& dir);
  ~ScopedCurrentDir();

 private:
  std::filesystem::path previous_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_TEMP_DIR_H_
