/*
 * Finds another process that holds one of the given files open by walking a proc-style tree. The
 * files are first reduced to device and inode pairs, so a descriptor reached through any other
 * path or link still matches. Each numeric entry under proc_root other than this process is then
 * visited, its fd folder listed, and each descriptor stat'ed through its link. The first match
 * gives the pid, the command name from comm and the caller's path. Folders or descriptors that
 * cannot be read are skipped rather than treated as failures.
 */
#include "core/session/game_in_use.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>

namespace zorv {
namespace {

// The path is kept only to report which of the caller's paths was found open.
struct FileKey {
  dev_t device;
  ino_t inode;
  std::string path;
};

std::vector<FileKey> KeysOf(const std::vector<std::string>& paths) {
  std::vector<FileKey> keys;
  for (const std::string& path : paths) {
    struct stat info {};
    // Only paths that stat succeeds on and that are regular files become keys, so missing files
    // and folders drop out and can never match.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      keys.push_back({info.st_dev, info.st_ino, path});
    }
  }
  return keys;
}

// Process folders and descriptor entries have decimal names; ".", "..", "self" and other entries
// fail here and are skipped, as is an empty name.
bool IsNumber(const char* name) {
  if (*name == '\0') return false;
  for (const char* c = name; *c != '\0'; ++c) {
    if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
  }
  return true;
}

using Directory = std::unique_ptr<DIR, int (*)(DIR*)>;

// The deleter closes the directory on every return path; a failed opendir gives a null pointer,
// tested as false.
Directory OpenDirectory(const std::string& path) { return {::opendir(path.c_str()), ::closedir}; }

// The first line of comm; empty when it cannot be read, for example when the process has ended.
std::string CommandOf(const std::string& process_dir) {
  std::ifstream comm(process_dir + "/comm");
  std::string command;
  std::getline(comm, command);
  return command;
}

// The key among keys that one of the process's descriptors leads to, if any.
const FileKey* HeldKey(const std::string& process_dir, const std::vector<FileKey>& keys) {
  const std::string fd_dir = process_dir + "/fd";
  const Directory fds = OpenDirectory(fd_dir);
  if (!fds) return nullptr;
  while (const dirent* entry = ::readdir(fds.get())) {
    if (!IsNumber(entry->d_name)) continue;
    struct stat info {};
    // stat follows the descriptor's link to the open file itself, so its device and inode compare
    // with the keys; descriptors that closed meanwhile are passed over.
    if (::stat((fd_dir + "/" + entry->d_name).c_str(), &info) != 0) continue;
    for (const FileKey& key : keys) {
      if (key.device == info.st_dev && key.inode == info.st_ino) return &key;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<FileHolder> FindFileHolder(const std::vector<std::string>& paths,
                                         const std::string& proc_root) {
  const std::vector<FileKey> keys = KeysOf(paths);
  if (keys.empty()) return std::nullopt;
  const Directory processes = OpenDirectory(proc_root);
  if (!processes) return std::nullopt;
  // Its own pid is skipped so that files this program holds open never count against it.
  const std::string self = std::to_string(::getpid());
  while (const dirent* entry = ::readdir(processes.get())) {
    if (!IsNumber(entry->d_name) || self == entry->d_name) continue;
    const std::string process_dir = proc_root + "/" + entry->d_name;
    if (const FileKey* held = HeldKey(process_dir, keys)) {
      return FileHolder{static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10)),
                        CommandOf(process_dir), held->path};
    }
  }
  return std::nullopt;
}

bool ProcessTableReadable(const std::string& proc_root) {
  // Listing this process's own fd folder, e.g. "/proc/self/fd", tells whether descriptor lists can
  // be read here at all.
  return static_cast<bool>(OpenDirectory(proc_root + "/self/fd"));
}

}  // namespace zorv
