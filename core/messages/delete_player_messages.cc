#include "core/messages/delete_player_messages.h"

#include "core/hostdata/message_record.h"
#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

// Record 0 is the placeholder that the game keeps at the head of the file.
constexpr int32_t kFirstMessage = 1;

// Sender codes are shown as the game's unsigned 16-bit numbers: -3 reads 65533.
std::string Unsigned16(int16_t value) { return IntToText(static_cast<uint16_t>(value)); }

void ReportDeleted(Reporter& out, const MessageRecord& message) {
  out.Line(AnsiRed() + Mark(1) + "Message To [" + AnsiLightRed() + Unsigned16(message.Recipient()) +
           AnsiRed() + "] From [" + AnsiLightRed() + Unsigned16(message.Sender()) + AnsiRed() +
           "], Dated [" + AnsiLightRed() + message.Date() + AnsiRed() + "] at [" + AnsiLightRed() +
           message.Time() + AnsiRed() + "] Deleted...");
  out.Line(AnsiLightGreen() + RemoveHostColors(message.Text()));
}

// The bytes behind the emptied texts stay as they were, as the game leaves a freed record.
void FreeMessage(MessageRecord& message) {
  message.SetSender(0);
  message.SetRecipient(0);
  message.SetText("");
  message.SetTime("");
  message.SetDate("");
}

}  // namespace

std::string RemoveHostColors(std::string_view text) {
  std::string clean(text);
  for (std::size_t tilde = clean.find('~'); tilde != std::string::npos;
       tilde = clean.find('~', tilde)) {
    clean.erase(tilde, 2);
  }
  return clean;
}

void DeletePlayerMessages(HostFiles& files, Reporter& out, uint16_t user) {
  if (files.MessageCount() < 2) return;
  if (!files.ResetMessages()) return;
  MessageRecord message;
  for (int32_t number = kFirstMessage; number < files.MessageCount(); ++number) {
    files.ReadMessage(number, message);
    if (static_cast<uint16_t>(message.Recipient()) != user) continue;
    ReportDeleted(out, message);
    FreeMessage(message);
    files.WriteMessage(number, message);
  }
}

}  // namespace zorv
