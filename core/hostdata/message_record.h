#ifndef ZORV_CORE_HOSTDATA_MESSAGE_RECORD_H_
#define ZORV_CORE_HOSTDATA_MESSAGE_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/hostdata/record_bytes.h"

namespace zorv {

// One waiting message of TWSMF.DAT; a Recipient of 0 marks a free record. The layout is the
// game's own on-disk format and never changes.
class MessageRecord : public RecordBytes<186> {
 public:
  static constexpr std::size_t kText = 0;  // text 160
  static constexpr std::size_t kTextCapacity = 160;
  static constexpr std::size_t kRecipient = 161;  // 16-bit signed
  static constexpr std::size_t kSender = 163;     // 16-bit signed
  static constexpr std::size_t kTime = 165;       // text 11
  static constexpr std::size_t kTimeCapacity = 11;
  static constexpr std::size_t kDate = 177;  // text 8
  static constexpr std::size_t kDateCapacity = 8;

  std::string Text() const { return RecordBytes::Text<kText, kTextCapacity>(); }
  void SetText(std::string_view text) { RecordBytes::SetText<kText, kTextCapacity>(text); }
  int16_t Recipient() const { return S16<kRecipient>(); }
  void SetRecipient(int16_t user) { SetS16<kRecipient>(user); }
  int16_t Sender() const { return S16<kSender>(); }
  void SetSender(int16_t sender) { SetS16<kSender>(sender); }
  std::string Time() const { return RecordBytes::Text<kTime, kTimeCapacity>(); }
  void SetTime(std::string_view time) { RecordBytes::SetText<kTime, kTimeCapacity>(time); }
  std::string Date() const { return RecordBytes::Text<kDate, kDateCapacity>(); }
  void SetDate(std::string_view date) { RecordBytes::SetText<kDate, kDateCapacity>(date); }
  // The raw text accessors by offset stay reachable beside the named Text field.
  using RecordBytes::SetText;
  using RecordBytes::Text;
};

// One line of the daily journal TWOPENG.DAT; lines are only ever appended. The layout is the
// game's own on-disk format and never changes.
class JournalRecord : public RecordBytes<182> {
 public:
  static constexpr std::size_t kText = 0;  // text 160
  static constexpr std::size_t kTextCapacity = 160;
  static constexpr std::size_t kTime = 161;  // text 11
  static constexpr std::size_t kTimeCapacity = 11;
  static constexpr std::size_t kDate = 173;  // text 8
  static constexpr std::size_t kDateCapacity = 8;

  std::string Text() const { return RecordBytes::Text<kText, kTextCapacity>(); }
  void SetText(std::string_view text) { RecordBytes::SetText<kText, kTextCapacity>(text); }
  std::string Time() const { return RecordBytes::Text<kTime, kTimeCapacity>(); }
  void SetTime(std::string_view time) { RecordBytes::SetText<kTime, kTimeCapacity>(time); }
  std::string Date() const { return RecordBytes::Text<kDate, kDateCapacity>(); }
  void SetDate(std::string_view date) { RecordBytes::SetText<kDate, kDateCapacity>(date); }
  using RecordBytes::SetText;
  using RecordBytes::Text;
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_MESSAGE_RECORD_H_
