/*
 * Writes the universe as one file per record vector, with records concatenated in index order,
 * record 0 first. The folder is created first, and each file is written whole through POSIX open
 * and write. Any failure throws UniverseWriteError naming the file and the system's reason.
 * UniverseSummary compares records in use, not counting record 0, with the record counts.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/hostdata/records.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

[[noreturn]] void ThrowWriteError(const std::string& what, const std::string& path, int error) {
  throw UniverseWriteError("cannot " + what + " " + path + ": " + std::strerror(error));
}

// The whole file in one buffer, written at once; a failure names the file and the reason.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  // O_TRUNC drops any earlier contents of a file of the same name.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowWriteError("create", path, errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write cut short by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so it is reported as EIO.
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      ThrowWriteError("write", path, error);
    }
    done += static_cast<std::size_t>(n);
  }
  // Errors can still surface at close, so they count as write failures.
  if (::close(fd) != 0) ThrowWriteError("write", path, errno);
}

template <typename Record>
void WriteRecords(const std::string& path, const std::vector<Record>& records) {
  std::vector<uint8_t> bytes;
  // Record::kSize is the bytes per record.
  bytes.reserve(records.size() * Record::kSize);
  for (const Record& r : records) bytes.insert(bytes.end(), r.bytes().begin(), r.bytes().end());
  WriteBytes(path, bytes);
}

void MakeDirectory(const std::string& dir) {
  if (dir.empty()) throw UniverseWriteError("no folder given for the universe");
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    throw UniverseWriteError("cannot create the folder " + dir + ": " + error.message());
  }
  // Files are written only into a path confirmed to be a folder.
  if (!std::filesystem::is_directory(dir, error)) {
    throw UniverseWriteError("cannot write into " + dir + ": it is not a folder");
  }
}

template <typename Record, typename InUse>
int CountInUse(const std::vector<Record>& records, InUse in_use) {
  int count = 0;
  // Starts at 1, so record 0 is never counted.
  for (std::size_t i = 1; i < records.size(); ++i) count += in_use(records[i]) ? 1 : 0;
  return count;
}

}  // namespace

void WriteUniverse(const Universe& u, const std::string& dir) {
  MakeDirectory(dir);
  // dir is not empty (MakeDirectory checked), so back() is valid.
  const std::string d = dir.back() == '/' ? dir : dir + "/";
  WriteRecords(d + "TWCFIG.DAT", std::vector<GameConfigRecord>{u.config});
  WriteRecords(d + "TWSECT.DAT", u.sectors);
  WriteRecords(d + "TWUSER.DAT", u.users);
  WriteRecords(d + "TWSHIP.DAT", u.ships);
  WriteRecords(d + "TWPLAN.DAT", u.planets);
  WriteRecords(d + "TWPORT.DAT", u.ports);
  WriteRecords(d + "TWCORP.DAT", u.corps);
  WriteRecords(d + "TWSMF.DAT", std::vector<MessageRecord>{u.message_placeholder});
  // TWOPENG.DAT is written with no bytes.
  WriteBytes(d + "TWOPENG.DAT", {});
}

std::string UniverseSummary(const Universe& u) {
  const UniverseCounts& c = u.counts;
  const auto of = [](int used, int records) {
    return std::to_string(used) + "/" + std::to_string(records);
  };
  const std::size_t nebulae = u.layout.nebulae.size();
  // One nebula is named in the singular.
  return std::to_string(c.sectors) + " sectors, " + std::to_string(nebulae) +
         (nebulae == 1 ? " nebula" : " nebulae") + ", ports " +
         of(CountInUse(u.ports, PortInUse), c.ports) + ", users " +
         of(CountInUse(u.users, UserInUse), c.users) + ", ships " +
         of(CountInUse(u.ships, ShipInUse), c.ships) + ", planets " +
         of(CountInUse(u.planets, PlanetInUse), c.planets) + ", corporations " +
         of(CountInUse(u.corps, CorpInUse), kGeneratedCorpRecords);
}

}  // namespace zorv
