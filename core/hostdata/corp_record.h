#ifndef ZORV_CORE_HOSTDATA_CORP_RECORD_H_
#define ZORV_CORE_HOSTDATA_CORP_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/hostdata/record_bytes.h"

namespace zorv {

// One corporation of TWCORP.DAT. The layout is the game's own on-disk format and never changes.
class CorpRecord : public RecordBytes<110> {
 public:
  static constexpr std::size_t kCorpName = 0;  // text 41
  static constexpr std::size_t kCorpNameCapacity = 41;
  static constexpr std::size_t kCeoName = 42;  // text 41
  static constexpr std::size_t kCeoNameCapacity = 41;
  static constexpr std::size_t kDateFounded = 84;  // text 8
  static constexpr std::size_t kDateFoundedCapacity = 8;
  static constexpr std::size_t kPassword = 93;  // text 8
  static constexpr std::size_t kPasswordCapacity = 8;
  // Four 16-bit words the game keeps for itself; the system writes them as 0.
  static constexpr std::size_t kGameWords102 = 102;
  static constexpr std::size_t kGameWords102Size = 8;

  std::string CorpName() const { return Text<kCorpName, kCorpNameCapacity>(); }
  void SetCorpName(std::string_view name) { SetText<kCorpName, kCorpNameCapacity>(name); }
  std::string CeoName() const { return Text<kCeoName, kCeoNameCapacity>(); }
  void SetCeoName(std::string_view name) { SetText<kCeoName, kCeoNameCapacity>(name); }
  std::string DateFounded() const { return Text<kDateFounded, kDateFoundedCapacity>(); }
  void SetDateFounded(std::string_view date) { SetText<kDateFounded, kDateFoundedCapacity>(date); }
  std::string Password() const { return Text<kPassword, kPasswordCapacity>(); }
  void SetPassword(std::string_view password) { SetText<kPassword, kPasswordCapacity>(password); }
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_CORP_RECORD_H_
