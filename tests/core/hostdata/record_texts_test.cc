// Text fields of the record types: the capacity of each, the bytes around it, and the length
// byte of a damaged record.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hostdata/corp_record.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/planet_record.h"
#include "core/hostdata/port_record.h"
#include "core/hostdata/sector_record.h"
#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"
#include "tests/core/hostdata/byte_check.h"

namespace zorv {
namespace {

using record_test::FilledRecord;

// Each text field of the game's layouts: an overlong text is cut to the field's capacity and
// the byte right after the field (the next field) keeps its value.
struct TextFieldCase {
  const char* name;
  std::size_t offset;
  std::size_t capacity;
  // Writes the text on a record full of 0xAA; returns the record's bytes and the field read back.
  std::function<std::pair<std::vector<uint8_t>, std::string>(const std::string&)> write;
};

template <typename R>
TextFieldCase Field(const char* name, std::size_t offset, std::size_t capacity,
                    void (R::*set)(std::string_view), std::string (R::*get)() const) {
  return {name, offset, capacity, [set, get](const std::string& text) {
            auto record = FilledRecord<R>();
            (record.*set)(text);
            return std::pair(std::vector<uint8_t>(record.bytes().begin(), record.bytes().end()),
                             (record.*get)());
          }};
}

TEST(RecordTextTest, TextFieldsHoldTheirCapacityAndNoMore) {
  using U = UserRecord;
  using S = ShipRecord;
  using P = PlanetRecord;
  using Sec = SectorRecord;
  using C = CorpRecord;
  using M = MessageRecord;
  using J = JournalRecord;
  const TextFieldCase cases[] = {
      Field("TraderName", 0, 41, &U::SetTraderName, &U::TraderName),
      Field("LoginName", 42, 41, &U::SetLoginName, &U::LoginName),
      Field("ShipName", 0, 45, &S::SetShipName, &S::ShipName),
      Field("DateBuilt", 46, 30, &S::SetDateBuilt, &S::DateBuilt),
      Field("ship Password", 77, 10, &S::SetPassword, &S::Password),
      Field("PlanetName", 0, 41, &P::SetPlanetName, &P::PlanetName),
      Field("CreatorName", 42, 41, &P::SetCreatorName, &P::CreatorName),
      Field("PortName", 0, 104, &PortRecord::SetPortName, &PortRecord::PortName),
      Field("NebulaName", 0, 41, &Sec::SetNebulaName, &Sec::NebulaName),
      Field("Beacon", 42, 41, &Sec::SetBeacon, &Sec::Beacon),
      Field("CorpName", 0, 41, &C::SetCorpName, &C::CorpName),
      Field("CeoName", 42, 41, &C::SetCeoName, &C::CeoName),
      Field("DateFounded", 84, 8, &C::SetDateFounded, &C::DateFounded),
      Field("corp Password", 93, 8, &C::SetPassword, &C::Password),
      Field("message Time", 165, 11, &M::SetTime, &M::Time),
      Field("message Date", 177, 8, &M::SetDate, &M::Date),
      Field("journal Time", 161, 11, &J::SetTime, &J::Time),
      Field("journal Date", 173, 8, &J::SetDate, &J::Date),
  };
  const std::string overlong(300, 'x');
  for (const TextFieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [bytes, read_back] = c.write(overlong);
    EXPECT_EQ(bytes[c.offset], c.capacity);
    EXPECT_EQ(read_back, std::string(c.capacity, 'x'));
    EXPECT_EQ(bytes[c.offset + c.capacity], 'x');
    const std::size_t after = c.offset + 1 + c.capacity;
    if (after < bytes.size()) {
      EXPECT_EQ(bytes[after], 0xAA);
    }
    if (c.offset > 0) {
      EXPECT_EQ(bytes[c.offset - 1], 0xAA);
    }
  }
}

TEST(RecordTextTest, MessageAndJournalTextsHold160Characters) {
  MessageRecord message = FilledRecord<MessageRecord>();
  message.SetText(std::string(200, 'm'));
  EXPECT_EQ(message.Text(), std::string(160, 'm'));
  EXPECT_EQ(message.U8(161), 0xAA);  // Recipient untouched
  JournalRecord line = FilledRecord<JournalRecord>();
  line.SetText(std::string(200, 'j'));
  EXPECT_EQ(line.Text(), std::string(160, 'j'));
  EXPECT_EQ(line.U8(161), 0xAA);  // Time's length byte untouched
}

TEST(RecordTextTest, CorruptLengthByteReadsAtMostTheCapacity) {
  PortRecord port = FilledRecord<PortRecord>();
  port.SetU8(PortRecord::kPortName, 250);
  EXPECT_EQ(port.PortName().size(), 104u);  // never into InUse and beyond
  CorpRecord corp = FilledRecord<CorpRecord>();
  EXPECT_EQ(corp.DateFounded().size(), 8u);
}

}  // namespace
}  // namespace zorv
