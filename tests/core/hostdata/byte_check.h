#ifndef ZORV_TESTS_CORE_HOSTDATA_BYTE_CHECK_H_
#define ZORV_TESTS_CORE_HOSTDATA_BYTE_CHECK_H_

// Expected record images for the record tests: start from a record full of 0xAA, put the bytes
// that the code under test should have written at their offsets, and compare every byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace zorv::record_test {

template <std::size_t N>
class ExpectedBytes {
 public:
  explicit ExpectedBytes(uint8_t fill = 0xAA) { bytes_.fill(fill); }

  void Put(std::size_t offset, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) bytes_.at(offset++) = b;
  }
  void Zero(std::size_t offset, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) bytes_.at(offset + i) = 0;
  }
  // The length byte and the characters; the rest of the field keeps its bytes.
  void PutText(std::size_t offset, std::string_view text) {
    bytes_.at(offset) = static_cast<uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      bytes_.at(offset + 1 + i) = static_cast<uint8_t>(text[i]);
    }
  }

  // The offsets where `actual` differs, so that a failure names them instead of dumping the
  // whole record.
  std::vector<std::size_t> Differences(const std::array<uint8_t, N>& actual) const {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < N; ++i) {
      if (actual[i] != bytes_[i]) offsets.push_back(i);
    }
    return offsets;
  }

 private:
  std::array<uint8_t, N> bytes_;
};

// A record of type R with every byte 0xAA, so that an untouched byte is told from a written 0.
template <typename R>
R FilledRecord(uint8_t fill = 0xAA) {
  R record;
  record.Fill(0, R::kSize, fill);
  return record;
}

}  // namespace zorv::record_test

#endif  // ZORV_TESTS_CORE_HOSTDATA_BYTE_CHECK_H_
