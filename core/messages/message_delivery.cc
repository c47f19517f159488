/*
 * Builds message records stamped with the host's current time and date and posts them, either to
 * one user or to every user whose corporation matches an owner code. SendCorpMessage reads each
 * user slot from 1 to max_users, and SendToOwner chooses between the two paths by the kind of
 * owner code it is given.
 */
#include "core/messages/message_delivery.h"

#include "core/hostdata/message_record.h"
#include "core/hostdata/user_record.h"
#include "core/runtime/text.h"

namespace zorv {

void SendUserMessage(HostFiles& files, int16_t sender, int16_t recipient, std::string_view text) {
  MessageRecord message;
  message.SetRecipient(recipient);
  message.SetSender(sender);
  message.SetTime(files.TimeText());
  message.SetDate(files.DateText());
  message.SetText(CutText(text, MessageRecord::kTextCapacity));
  files.PostMessage(message);
}

void SendCorpMessage(HostFiles& files, int16_t sender, OwnerCode owner, std::string_view text) {
  if (!IsCorporationOwner(owner)) return;
  UserRecord member;
  for (int32_t number = 1; number <= files.max_users(); ++number) {
    files.ReadUser(number, member);
    if (CorporationOwnerCode(member.Corporation()) == owner) {
      SendUserMessage(files, sender, static_cast<int16_t>(number), text);
    }
  }
}

void SendToOwner(HostFiles& files, int16_t sender, OwnerCode owner, std::string_view text) {
  if (IsUserOwner(owner)) {
    SendUserMessage(files, sender, owner, text);
  } else {
    SendCorpMessage(files, sender, owner, text);
  }
}

}  // namespace zorv
