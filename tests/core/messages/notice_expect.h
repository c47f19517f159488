#ifndef ZORV_TESTS_CORE_MESSAGES_NOTICE_EXPECT_H_
#define ZORV_TESTS_CORE_MESSAGES_NOTICE_EXPECT_H_

// The game's colour codes spelled out, so that expected texts read as the game stores them, and
// a comparison of composed notices.

#include <gtest/gtest.h>

#include <string>

#include "core/messages/notice.h"

namespace zorv::testing {

inline const std::string kG = "~c~i";    // green
inline const std::string kM = "~f~i";    // magenta
inline const std::string kLR = "~B~i";   // light red
inline const std::string kLC = "~G~i";   // light cyan
inline const std::string kY = "~D~i";    // yellow
inline const std::string kBLR = "~B~8";  // blinking light red

// A progress line as the console shows it, colour gone: six spaces (or eight), "»", a space.
inline std::string ProgressLine(const std::string& text, int indent = 6) {
  return std::string(static_cast<std::size_t>(indent), ' ') + "\xAF " + text;
}

inline Notice MessageOnly(int16_t sender, std::string progress, std::string text) {
  Notice notice;
  notice.message = NoticeMessage{sender, ProgressLine(progress), std::move(text)};
  return notice;
}

inline Notice JournalOnly(std::string progress, std::string text) {
  Notice notice;
  notice.journal = NoticeJournal{progress.empty() ? "" : ProgressLine(progress), std::move(text)};
  return notice;
}

inline Notice Both(int16_t sender, std::string message_progress, std::string message,
                   std::string journal_progress, std::string journal) {
  Notice notice = MessageOnly(sender, std::move(message_progress), std::move(message));
  notice.journal = NoticeJournal{ProgressLine(journal_progress), std::move(journal)};
  return notice;
}

inline void ExpectSameNotice(const Notice& got, const Notice& want) {
  ASSERT_EQ(got.message.has_value(), want.message.has_value());
  if (want.message) {
    EXPECT_EQ(got.message->sender, want.message->sender);
    EXPECT_EQ(got.message->progress, want.message->progress);
    EXPECT_EQ(got.message->text, want.message->text);
  }
  ASSERT_EQ(got.journal.has_value(), want.journal.has_value());
  if (want.journal) {
    EXPECT_EQ(got.journal->progress, want.journal->progress);
    EXPECT_EQ(got.journal->text, want.journal->text);
  }
}

}  // namespace zorv::testing

#endif  // ZORV_TESTS_CORE_MESSAGES_NOTICE_EXPECT_H_
