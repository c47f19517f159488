#ifndef ZORV_CORE_HOSTDATA_RECORD_BYTES_H_
#define ZORV_CORE_HOSTDATA_RECORD_BYTES_H_

// A game record is nothing but its bytes. The record types derive from RecordBytes and name their
// fields on top of it; a record is never unpacked into a struct and packed again, so every byte
// that no one names reaches the file exactly as it was read.
//
// Each accessor comes in two forms:
//  - U16<Offset>() and the like take the offset as a template argument, and the compiler rejects
//    a field that does not fit into the record. The named accessors of the record types use it.
//  - U16(offset) and the like take the offset at run time, for the fields that only the installer
//    writes, by offset. A field that would pass the end of the record is a programming error: it
//    throws std::out_of_range and touches nothing. Data read from the files never chooses an
//    offset, so no record content can make that happen.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/hostdata/coding.h"

namespace zorv {

// Throw std::out_of_range naming the field and the record size.
[[noreturn]] void ThrowFieldOutOfRange(std::size_t record_size, std::size_t offset,
                                       std::size_t width);
[[noreturn]] void ThrowTextCapacityOutOfRange(std::size_t capacity);

// Refuses a field of `width` bytes at `offset` that does not fit into a record of `record_size`
// bytes. Inline, so that the compiler sees that nothing follows a refusal.
inline void CheckRecordField(std::size_t record_size, std::size_t offset, std::size_t width) {
  if (offset > record_size || width > record_size - offset) {
    ThrowFieldOutOfRange(record_size, offset, width);
  }
}
// The same for a text field, which also needs a capacity that its length byte can count.
inline void CheckTextField(std::size_t record_size, std::size_t offset, std::size_t capacity) {
  if (capacity > kMaxTextCapacity) ThrowTextCapacityOutOfRange(capacity);
  CheckRecordField(record_size, offset, TextSize(capacity));
}

template <std::size_t N>
class RecordBytes {
 public:
  static_assert(N > 0);
  static constexpr std::size_t kSize = N;

  // A fresh record is all zero bytes.
  RecordBytes() = default;

  uint8_t* data() { return bytes_.data(); }
  const uint8_t* data() const { return bytes_.data(); }
  std::array<uint8_t, N>& bytes() { return bytes_; }
  const std::array<uint8_t, N>& bytes() const { return bytes_; }

  bool operator==(const RecordBytes&) const = default;

  // --- Offsets known at compile time.
  template <std::size_t Offset>
  uint8_t U8() const {
    return DecodeU8(Field<Offset, kU8Size>());
  }
  template <std::size_t Offset>
  void SetU8(uint8_t value) {
    EncodeU8(Field<Offset, kU8Size>(), value);
  }
  template <std::size_t Offset>
  uint16_t U16() const {
    return DecodeU16(Field<Offset, kU16Size>());
  }
  template <std::size_t Offset>
  void SetU16(uint16_t value) {
    EncodeU16(Field<Offset, kU16Size>(), value);
  }
  template <std::size_t Offset>
  int16_t S16() const {
    return DecodeS16(Field<Offset, kS16Size>());
  }
  template <std::size_t Offset>
  void SetS16(int16_t value) {
    EncodeS16(Field<Offset, kS16Size>(), value);
  }
  template <std::size_t Offset>
  int32_t S32() const {
    return DecodeS32(Field<Offset, kS32Size>());
  }
  template <std::size_t Offset>
  void SetS32(int32_t value) {
    EncodeS32(Field<Offset, kS32Size>(), value);
  }
  template <std::size_t Offset>
  double Double() const {
    return DecodeDouble(Field<Offset, kDoubleSize>());
  }
  template <std::size_t Offset>
  void SetDouble(double value) {
    EncodeDouble(Field<Offset, kDoubleSize>(), value);
  }
  template <std::size_t Offset>
  double Real() const {
    return DecodeReal(Field<Offset, kRealSize>());
  }
  template <std::size_t Offset>
  void SetReal(double value) {
    EncodeReal(Field<Offset, kRealSize>(), value);
  }
  template <std::size_t Offset, std::size_t Capacity>
  std::string Text() const {
    return DecodeText(TextField<Offset, Capacity>(), Capacity);
  }
  template <std::size_t Offset, std::size_t Capacity>
  std::size_t TextLength() const {
    return DecodeTextLength(TextField<Offset, Capacity>(), Capacity);
  }
  template <std::size_t Offset, std::size_t Capacity>
  void SetText(std::string_view text) {
    EncodeText(TextField<Offset, Capacity>(), Capacity, text);
  }
  template <std::size_t Offset, std::size_t Length>
  void Fill(uint8_t byte) {
    std::fill_n(Field<Offset, Length>(), Length, byte);
  }

  // --- Offsets chosen at run time (checked; see above).
  uint8_t U8(std::size_t offset) const { return DecodeU8(At(offset, kU8Size)); }
  void SetU8(std::size_t offset, uint8_t value) { EncodeU8(At(offset, kU8Size), value); }
  uint16_t U16(std::size_t offset) const { return DecodeU16(At(offset, kU16Size)); }
  void SetU16(std::size_t offset, uint16_t value) { EncodeU16(At(offset, kU16Size), value); }
  int16_t S16(std::size_t offset) const { return DecodeS16(At(offset, kS16Size)); }
  void SetS16(std::size_t offset, int16_t value) { EncodeS16(At(offset, kS16Size), value); }
  int32_t S32(std::size_t offset) const { return DecodeS32(At(offset, kS32Size)); }
  void SetS32(std::size_t offset, int32_t value) { EncodeS32(At(offset, kS32Size), value); }
  double Double(std::size_t offset) const { return DecodeDouble(At(offset, kDoubleSize)); }
  void SetDouble(std::size_t offset, double value) { EncodeDouble(At(offset, kDoubleSize), value); }
  double Real(std::size_t offset) const { return DecodeReal(At(offset, kRealSize)); }
  void SetReal(std::size_t offset, double value) { EncodeReal(At(offset, kRealSize), value); }
  std::string Text(std::size_t offset, std::size_t capacity) const {
    return DecodeText(AtText(offset, capacity), capacity);
  }
  std::size_t TextLength(std::size_t offset, std::size_t capacity) const {
    return DecodeTextLength(AtText(offset, capacity), capacity);
  }
  void SetText(std::size_t offset, std::size_t capacity, std::string_view text) {
    EncodeText(AtText(offset, capacity), capacity, text);
  }
  void Fill(std::size_t offset, std::size_t length, uint8_t byte) {
    std::fill_n(At(offset, length), length, byte);
  }

 private:
  template <std::size_t Offset, std::size_t Width>
  uint8_t* Field() {
    static_assert(Offset <= N && Width <= N - Offset, "field passes the end of the record");
    return bytes_.data() + Offset;
  }
  template <std::size_t Offset, std::size_t Width>
  const uint8_t* Field() const {
    static_assert(Offset <= N && Width <= N - Offset, "field passes the end of the record");
    return bytes_.data() + Offset;
  }
  template <std::size_t Offset, std::size_t Capacity>
  uint8_t* TextField() {
    static_assert(Capacity <= kMaxTextCapacity, "a length byte counts at most 255 characters");
    return Field<Offset, TextSize(Capacity)>();
  }
  template <std::size_t Offset, std::size_t Capacity>
  const uint8_t* TextField() const {
    static_assert(Capacity <= kMaxTextCapacity, "a length byte counts at most 255 characters");
    return Field<Offset, TextSize(Capacity)>();
  }

  uint8_t* At(std::size_t offset, std::size_t width) {
    CheckRecordField(N, offset, width);
    return bytes_.data() + offset;
  }
  const uint8_t* At(std::size_t offset, std::size_t width) const {
    CheckRecordField(N, offset, width);
    return bytes_.data() + offset;
  }
  uint8_t* AtText(std::size_t offset, std::size_t capacity) {
    CheckTextField(N, offset, capacity);
    return bytes_.data() + offset;
  }
  const uint8_t* AtText(std::size_t offset, std::size_t capacity) const {
    CheckTextField(N, offset, capacity);
    return bytes_.data() + offset;
  }

  std::array<uint8_t, N> bytes_{};
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_RECORD_BYTES_H_
