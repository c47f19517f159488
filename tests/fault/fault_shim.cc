// An LD_PRELOAD library that makes one read or write of a game file fail, for the fault tests.
// It looks only at descriptors of files inside the folder named by ZORV_FAULT_DIR, counts their
// reads and writes, and makes the ZORV_FAULT_AT-th one of the kind ZORV_FAULT_OP (read or write)
// fail with EIO (ZORV_FAULT_KIND=error) or, for a write, write the first half of its bytes and
// say so (ZORV_FAULT_KIND=short). ZORV_FAULT_DELAY_US makes every write of a game file wait that
// many microseconds first, a slow disk that spreads a run over time. What it saw goes to the file
// named by ZORV_FAULT_REPORT:
//
//   count <reads> <writes>                     at the end of the process
//   fault <call> <path> <offset> <size> <old>  the failed operation; for a write, <old> is the
//                                              hex of the bytes it was to replace (as far as the
//                                              file reached), "-" for none
//   later <call> <path> <offset> <size>        every write or truncation of a game file after it
//
// Nothing else of the process's behaviour changes.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using ReadFn = ssize_t (*)(int, void*, size_t);
using WriteFn = ssize_t (*)(int, const void*, size_t);
using PreadFn = ssize_t (*)(int, void*, size_t, off_t);
using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
using TruncateFn = int (*)(int, off_t);

enum class Op { kNone, kRead, kWrite };

struct Plan {
  std::string dir;  // with a final "/"
  std::string report;
  Op op = Op::kNone;
  long at = 0;
  bool short_write = false;
  long delay_us = 0;
};

// Never destroyed: the count is reported by a destructor at the process's end.
const Plan& GetPlan() {
  static const Plan* plan = [] {
    Plan* made = new Plan;
    Plan& p = *made;
    if (const char* dir = std::getenv("ZORV_FAULT_DIR")) {
      char real[4096];
      if (::realpath(dir, real)) p.dir = std::string(real) + "/";
    }
    if (const char* report = std::getenv("ZORV_FAULT_REPORT")) p.report = report;
    const char* op = std::getenv("ZORV_FAULT_OP");
    if (op && std::strcmp(op, "read") == 0) p.op = Op::kRead;
    if (op && std::strcmp(op, "write") == 0) p.op = Op::kWrite;
    if (const char* at = std::getenv("ZORV_FAULT_AT")) p.at = std::atol(at);
    const char* kind = std::getenv("ZORV_FAULT_KIND");
    p.short_write = kind && std::strcmp(kind, "short") == 0;
    if (const char* delay = std::getenv("ZORV_FAULT_DELAY_US")) p.delay_us = std::atol(delay);
    return made;
  }();
  return *plan;
}

long g_reads = 0;
long g_writes = 0;
bool g_fired = false;

// The path of a descriptor inside the fault folder, or empty. The caller's errno is kept.
std::string GamePath(int fd) {
  const Plan& plan = GetPlan();
  if (plan.dir.empty() || fd < 0) return {};
  const int saved_errno = errno;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t n = ::readlink(link, target, sizeof target - 1);
  errno = saved_errno;
  if (n <= 0) return {};
  const std::string path(target, static_cast<size_t>(n));
  return path.compare(0, plan.dir.size(), plan.dir) == 0 ? path : std::string();
}

void Report(const std::string& line) {
  const Plan& plan = GetPlan();
  if (plan.report.empty()) return;
  const int fd = ::open(plan.report.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string text = line + "\n";
  static const WriteFn real_write = Next<WriteFn>("write");
  (void)!real_write(fd, text.data(), text.size());
  ::close(fd);
}

struct CountAtExit {
  ~CountAtExit() {
    if (!GetPlan().dir.empty()) {
      Report("count " + std::to_string(g_reads) + " " + std::to_string(g_writes));
    }
  }
} g_count_at_exit;

// The bytes a write at offset would replace, in hex; "-" when the file ends before them.
std::string OldBytes(int fd, off_t offset, size_t size) {
  static const PreadFn real_pread = Next<PreadFn>("pread");
  std::string bytes(size, '\0');
  const ssize_t n = real_pread(fd, bytes.data(), size, offset);
  if (n <= 0) return "-";
  std::string hex;
  for (ssize_t i = 0; i < n; ++i) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(bytes[i]));
    hex += two;
  }
  return hex;
}

// Whether this operation of a game file is the one to fail; counts it.
bool Fails(Op op, const std::string& path, const char* call, off_t offset, size_t size, int fd) {
  if (path.empty()) return false;
  if (op == Op::kWrite && GetPlan().delay_us > 0) {
    const int saved_errno = errno;
    ::usleep(static_cast<useconds_t>(GetPlan().delay_us));
    errno = saved_errno;
  }
  const long count = op == Op::kRead ? ++g_reads : ++g_writes;
  const Plan& plan = GetPlan();
  if (g_fired || plan.op != op || count != plan.at) return false;
  g_fired = true;
  const std::string old = op == Op::kWrite ? OldBytes(fd, offset, size) : "-";
  Report(std::string("fault ") + call + " " + path + " " + std::to_string(offset) + " " +
         std::to_string(size) + " " + old);
  return true;
}

void NoteLater(const std::string& path, const char* call, off_t offset, size_t size) {
  if (g_fired && !path.empty()) {
    Report(std::string("later ") + call + " " + path + " " + std::to_string(offset) + " " +
           std::to_string(size));
  }
}

off_t Position(int fd, const std::string& path) {
  return path.empty() ? 0 : ::lseek(fd, 0, SEEK_CUR);
}

ssize_t FailedRead() {
  errno = EIO;
  return -1;
}

template <typename Writer>
ssize_t FaultyWrite(size_t size, Writer write) {
  if (!GetPlan().short_write || size < 2) {
    errno = EIO;
    return -1;
  }
  return write(size / 2);
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t size) {
  static const ReadFn real = Next<ReadFn>("read");
  const std::string path = GamePath(fd);
  if (Fails(Op::kRead, path, "read", Position(fd, path), size, fd)) return FailedRead();
  return real(fd, buffer, size);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
  static const PreadFn real = Next<PreadFn>("pread");
  const std::string path = GamePath(fd);
  if (Fails(Op::kRead, path, "pread", offset, size, fd)) return FailedRead();
  return real(fd, buffer, size, offset);
}

ssize_t pread64(int fd, void* buffer, size_t size, off_t offset) {
  return pread(fd, buffer, size, offset);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  static const WriteFn real = Next<WriteFn>("write");
  const std::string path = GamePath(fd);
  const off_t at = Position(fd, path);
  if (Fails(Op::kWrite, path, "write", at, size, fd)) {
    return FaultyWrite(size, [&](size_t part) { return real(fd, buffer, part); });
  }
  NoteLater(path, "write", at, size);
  return real(fd, buffer, size);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
  static const PwriteFn real = Next<PwriteFn>("pwrite");
  const std::string path = GamePath(fd);
  if (Fails(Op::kWrite, path, "pwrite", offset, size, fd)) {
    return FaultyWrite(size, [&](size_t part) { return real(fd, buffer, part, offset); });
  }
  NoteLater(path, "pwrite", offset, size);
  return real(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off_t offset) {
  return pwrite(fd, buffer, size, offset);
}

int ftruncate(int fd, off_t length) {
  static const TruncateFn real = Next<TruncateFn>("ftruncate");
  NoteLater(GamePath(fd), "ftruncate", length, 0);
  return real(fd, length);
}

int ftruncate64(int fd, off_t length) { return ftruncate(fd, length); }

}  // extern "C"
