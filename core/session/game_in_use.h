#ifndef ZORV_CORE_SESSION_GAME_IN_USE_H_
#define ZORV_CORE_SESSION_GAME_IN_USE_H_

// Whether the game is running: a DOS emulator keeps its host files open for as long as the game
// has them open, so a process that holds one of the game's files open means the game (or another
// tool) is working on them. Found as fuser finds it: every open descriptor under /proc compared
// by device and inode with the files.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zorv {

struct FileHolder {
  pid_t pid = 0;
  std::string command;  // the process's command name, as /proc/<pid>/comm gives it
  std::string path;     // the game file it holds open
};

// The first other process found holding one of paths open. Files that do not exist are no one's;
// processes whose descriptors cannot be read (another user's, without the right) are passed over.
// proc_root is /proc; tests may point it elsewhere.
std::optional<FileHolder> FindFileHolder(const std::vector<std::string>& paths,
                                         const std::string& proc_root = "/proc");

// Whether proc_root can be read at all: without it nothing can be said.
bool ProcessTableReadable(const std::string& proc_root = "/proc");

}  // namespace zorv

#endif  // ZORV_CORE_SESSION_GAME_IN_USE_H_
