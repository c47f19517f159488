#ifndef ZORV_CORE_MESSAGES_NOTICE_H_
#define ZORV_CORE_MESSAGES_NOTICE_H_

// A notice tells a human player what the faction did to him: a message for the owner of what was
// hit, a line in the daily journal for everyone, or both, each announced by a progress line on
// the console and in the log. A notice is composed first, as plain data that a test can compare,
// and then sent.

#include <cstdint>
#include <optional>
#include <string>

#include "core/hostdata/host_files.h"
#include "core/hostdata/owner_code.h"

namespace zorv {

class Reporter;

// What a notice needs to be sent: the game's files and the report output.
struct NoticeContext {
  HostFiles& files;
  Reporter& out;
};

// The time and game date that the texts of a notice show.
struct NoticeStamp {
  std::string time;
  std::string date;
};
NoticeStamp StampNow(const HostFiles& files);

// Sender codes of the game's messages, as the player's message list shows their origin.
namespace sender_code {
inline constexpr int16_t kGame = 0;
inline constexpr int16_t kFighters = -2;
inline constexpr int16_t kDestroyed = -3;
}  // namespace sender_code

struct NoticeMessage {
  int16_t sender = sender_code::kGame;
  std::string progress;  // the whole progress line, marker included, without its colour
  std::string text;      // as composed; storing cuts it to 160 characters
};

struct NoticeJournal {
  std::string progress;  // empty: the line is written without a progress line
  std::string text;
};

struct Notice {
  std::optional<NoticeMessage> message;
  std::optional<NoticeJournal> journal;
};

// The message first (its progress line, then the message to the owner, which for owner 0 reaches
// nobody), then the journal line (its progress line, then the line).
void SendNotice(const NoticeContext& context, OwnerCode owner, const Notice& notice);

}  // namespace zorv

#endif  // ZORV_CORE_MESSAGES_NOTICE_H_
