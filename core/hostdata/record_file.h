#ifndef ZORV_CORE_HOSTDATA_RECORD_FILE_H_
#define ZORV_CORE_HOSTDATA_RECORD_FILE_H_

// One game file of fixed-size records. Its records are held in memory from open to close and
// kept identical to the file by every write, so that the many scans of a run cost no system
// call. Every write is one positioned write of a whole record: on disk a record is always either
// the old or the new version. Results are the I/O error numbers of io_error.h (0 for success).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/hostdata/coding.h"
#include "core/runtime/unique_fd.h"

namespace zorv {

class RecordFile {
 public:
  RecordFile(std::string name, std::size_t record_size)
      : name_(std::move(name)), record_size_(record_size) {}
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::string& name() const { return name_; }
  std::size_t record_size() const { return record_size_; }
  bool is_open() const { return file_.valid(); }
  // The path of the last open or create, whether it succeeded or not.
  const std::string& path() const { return path_; }

  // An existing regular file (through links), for reading and writing; anything else is "access
  // denied".
  int Open(const std::string& path);
  // A new empty file; an existing regular file is emptied. Anything else in its place, a
  // dangling link included, is "access denied" and stays as it was.
  int Create(const std::string& path);
  int Close();

  // Whole records in the file; a partial record at the end does not count.
  int32_t RecordCount() const;
  // Fails with "file not open" when the file is not open.
  int CheckOpen() const;
  // A record past the end fails with "disk read error", as on DOS.
  int Read(int32_t number, uint8_t* record) const;
  // A write past the end extends the file; a failed write leaves the file as it was.
  int Write(int32_t number, const uint8_t* record);
  // The 16-bit field at field_offset of a record held in memory, as Read would give it, without
  // copying the record: what a scan needs to pass over the records it is not looking for (inline:
  // a scan calls it for every record). False when Read would fail.
  bool PeekU16(int32_t number, std::size_t field_offset, uint16_t& value) const {
    const std::size_t offset = static_cast<std::size_t>(number) * record_size_;
    if (!file_.valid() || number < 0 || offset + record_size_ > content_.size() ||
        field_offset + 2 > record_size_) {
      return false;
    }
    value = DecodeU16(content_.data() + offset + field_offset);
    return true;
  }

 private:
  int Load();
  void TakeBack(std::size_t offset);

  std::string name_;
  std::size_t record_size_;
  UniqueFd file_;
  std::string path_;
  std::vector<uint8_t> content_;
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_RECORD_FILE_H_
