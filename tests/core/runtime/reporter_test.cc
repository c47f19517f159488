/*
 * Checks that the reporter writes each line to the console and, when asked, to the log file as
 * well. Colour codes are always stripped from console lines, and the log keeps or drops them
 * according to its setting. Each test opens the log through OpenLog, writes some lines, and then
 * reads back only what follows the header through LogBody. LogBody must come last because it
 * closes the log.
 */
#include "core/runtime/reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

class ReporterTest : public ::testing::Test {
 protected:
  // Saves the header that opening writes, so that LogBody can cut it off later.
  void OpenLog(bool ansi_in_log) {
    rt_->log.Configure(true, ansi_in_log);
    rt_->log.Open(LogFile(), true, "03/15/95", "02:07:44 AM");
    header_ = testing::ReadFile(LogFile());
  }
  // What the log holds after its header, once it is closed.
  std::string LogBody() {
    const bool ansi = rt_->log.ansi_in_log();
    rt_->log.Close();
    const std::string text = testing::ReadFile(LogFile());
    // Closing appends a divider line and CRLF, coloured when the log keeps ANSI codes. Its length
    // is subtracted so that only the reported lines remain.
    const std::string footer =
        (ansi ? AnsiLightBlue() + DividerLine() + AnsiLightGray() : DividerLine()) + "\r\n";
    return text.substr(header_.size(), text.size() - header_.size() - footer.size());
  }
  std::string LogFile() const { return dir_.File("ZORVASHI.LOG"); }

  testing::TempDir dir_;
  testing::TestRuntime rt_;
  std::string header_;
};

TEST_F(ReporterTest, ReportsGoToTheConsoleAndTheLog) {
  OpenLog(false);
  rt_->out.ReportLine(AnsiGreen() + "\xAF Sector " + AnsiYellow() + "12", true, true);
  rt_->out.ReportLine("  \xAF part ", false, true);
  rt_->out.ReportLine("one", true, true);
  EXPECT_EQ(rt_.lines(), (Lines{"\xAF Sector 12", "  \xAF part one"}));
  EXPECT_EQ(LogBody(), "\xAF Sector 12\r\n  \xAF part one\r\n");
}

TEST_F(ReporterTest, ToLogFalseWritesTheConsoleOnly) {
  OpenLog(false);
  rt_->out.ReportLine("start-up chatter", true, false);
  rt_->out.ConsoleLine("more chatter");
  rt_->out.Line("account");
  EXPECT_EQ(rt_.lines(), (Lines{"start-up chatter", "more chatter", "account"}));
  EXPECT_EQ(LogBody(), "account\r\n");
}

TEST_F(ReporterTest, TextIsCutAt255CharactersColoursIncluded) {
  OpenLog(true);
  const std::string text = AnsiGreen() + std::string(300, 'a');
  rt_->out.Line(text);
  const std::string cut = text.substr(0, 255);
  // The 255-character cut counts the colour code's bytes. The console therefore keeps 255 minus
  // that length in plain letters, while the log, which keeps colours, holds the cut text
  // unchanged.
  EXPECT_EQ(rt_.lines(), (Lines{std::string(255 - AnsiGreen().size(), 'a')}));
  EXPECT_EQ(LogBody(), cut + "\r\n");
}

}  // namespace
}  // namespace zorv
