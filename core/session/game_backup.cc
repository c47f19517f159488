/*
 * Copies a set of game files into a new folder under a backup root, names that folder after the
 * local time, and then deletes the oldest dated folders beyond a kept count. The copy is built in
 * a folder with the partial prefix. It is renamed to its dated name only after every file has been
 * copied and synced. Leftovers of an interrupted run are removed at the next backup. ListBackups
 * finds dated folders by name and sorts them oldest first for pruning.
 */
#include "core/session/game_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core/runtime/io_error.h"
#include "core/runtime/unique_fd.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartialPrefix = ".partial-";

// A dated copy's name: 8 digits, "-", 6 digits, and maybe "-" and a count.
bool IsBackupName(const std::string& name) {
  // Position 8 holds the '-', and position 15, present only with a count, must be '-' too; every
  // other character is a digit.
  if (name.size() < 15 || name[8] != '-') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i == 8) continue;
    if (i == 15) {
      if (name[i] != '-') return false;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

int ErrnoResult(const std::string& path) { return IoErrorFromErrno(errno, path); }

// The root folder itself, never a link: a planted link must not send the copies elsewhere.
int MakeRoot(const std::string& root) {
  // An entry that already exists is checked with lstat, which does not follow a link, so a link to
  // a folder is refused.
  if (::mkdir(root.c_str(), 0755) == 0) return io_error::kNone;
  if (errno != EEXIST) return ErrnoResult(root);
  struct stat info {};
  if (::lstat(root.c_str(), &info) != 0) return ErrnoResult(root);
  return S_ISDIR(info.st_mode) ? io_error::kNone : io_error::kAccessDenied;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    // A write interrupted by a signal is retried; zero or an error gives false.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

int CopyFile(const std::string& from, const std::string& to) {
  // O_NONBLOCK keeps the open from waiting on a FIFO, which the regular-file check below then
  // refuses.
  UniqueFd in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in.valid()) return ErrnoResult(from);
  struct stat info {};
  if (::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return io_error::kAccessDenied;
  // O_EXCL and O_NOFOLLOW make the open fail on any existing name, whether it is a link or not,
  // instead of writing through it.
  UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!out.valid()) return ErrnoResult(to);
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrnoResult(from);
    if (n == 0) break;
    if (!WriteAll(out.get(), buffer.data(), static_cast<std::size_t>(n))) {
      return io_error::kDiskWriteError;
    }
  }
  // Synced, and closed with its result checked, before the folder is renamed, so a late write
  // error shows up here.
  if (::fsync(out.get()) != 0) return io_error::kDiskWriteError;
  if (::close(out.Release()) != 0) return io_error::kDiskWriteError;
  return io_error::kNone;
}

std::string FreeName(const std::string& root, const std::string& stamp) {
  std::string name = stamp;
  // The bare stamp is tried first, then stamp-2, stamp-3 and so on.
  for (int count = 2; fs::exists(fs::path(root) / name); ++count) {
    name = stamp + "-" + std::to_string(count);
  }
  return name;
}

void RemoveHalfMadeCopies(const std::string& root) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(root, ignored)) {
    if (entry.path().filename().string().starts_with(kPartialPrefix)) {
      fs::remove_all(entry.path(), ignored);
    }
  }
}

void KeepNewest(const std::string& root, int keep) {
  const std::vector<std::string> copies = ListBackups(root);
  // At least one copy is kept; the list is oldest first, so with 5 copies and keep 3 the first two
  // are deleted.
  const std::size_t kept = static_cast<std::size_t>(std::max(keep, 1));
  std::error_code ignored;
  for (std::size_t i = 0; i + kept < copies.size(); ++i) fs::remove_all(copies[i], ignored);
}

}  // namespace

std::string BackupStamp(const LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return text;
}

std::vector<std::string> ListBackups(const std::string& root) {
  std::vector<std::string> copies;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(root, ignored)) {
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored) &&
        IsBackupName(entry.path().filename().string())) {
      copies.push_back(entry.path().string());
    }
  }
  // By time, then copies of the same second by their count (none is the first).
  const auto order = [](const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    // Offset 16 is past the second '-'; a name without a count ranks as 1, which places it before
    // its -2 twin.
    const int count = name.size() > 16 ? std::atoi(name.c_str() + 16) : 1;
    return std::make_pair(name.substr(0, 15), count);
  };
  std::sort(copies.begin(), copies.end(),
            [&](const std::string& a, const std::string& b) { return order(a) < order(b); });
  return copies;
}

BackupResult BackupGameFiles(const std::vector<std::string>& paths, const std::string& root,
                             const LocalTime& time, int keep) {
  BackupResult result;
  if ((result.error = MakeRoot(root)) != io_error::kNone) {
    result.where = root;
    return result;
  }
  RemoveHalfMadeCopies(root);
  const std::string name = FreeName(root, BackupStamp(time));
  const std::string partial = (fs::path(root) / (std::string(kPartialPrefix) + name)).string();
  if (::mkdir(partial.c_str(), 0755) != 0) {
    result.error = ErrnoResult(partial);
    result.where = partial;
    return result;
  }
  for (const std::string& path : paths) {
    struct stat info {};
    // A file that does not exist is skipped; any other stat failure is left for CopyFile to
    // report.
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) continue;
    const std::string copy = (fs::path(partial) / fs::path(path).filename()).string();
    if ((result.error = CopyFile(path, copy)) != io_error::kNone) {
      result.where = path;
      std::error_code ignored;
      fs::remove_all(partial, ignored);
      return result;
    }
  }
  result.folder = (fs::path(root) / name).string();
  if (::rename(partial.c_str(), result.folder.c_str()) != 0) {
    result.error = ErrnoResult(result.folder);
    result.where = result.folder;
    // Cleared so that a failed result names no folder; the filled partial folder stays until the
    // next backup removes it.
    result.folder.clear();
    return result;
  }
  // Pruning runs only after the rename, so the new copy is among those counted.
  KeepNewest(root, keep);
  return result;
}

}  // namespace zorv
