/*
 * Checks the start-up argument parser against a table of argument lists. Only NOIDLE and K count,
 * exactly as spelled, after a single dash or slash and in any letter case. They turn idling off
 * and the basic keyboard on, and every other argument, a parameter-file reference included, is
 * ignored.
 */
#include "core/runtime/startup_switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

TEST(StartupSwitchesTest, ReadsNoIdleAndKAfterADashOrSlashInAnyCase) {
  struct Case {
    std::vector<std::string> args;
    bool idle;
    bool basic_keyboard;
  };
  const Case cases[] = {
      {{}, true, false},
      {{"/noidle"}, false, false},
      {{"-NOIDLE"}, false, false},
      {{"-NoIdle"}, false, false},
      {{"-k"}, true, true},
      {{"/K"}, true, true},
      {{"/noidle", "-k"}, false, true},
      {{"@PARAMS.TXT", "-K", "extra"}, true, true},
      // Not switches: no prefix, a doubled prefix, longer names, nothing after the prefix.
      {{"NOIDLE", "K"}, true, false},
      {{"--NOIDLE", "//K"}, true, false},
      {{"/NOIDLES", "-KK", "-K1"}, true, false},
      {{"", "-", "/"}, true, false},
  };
  for (const Case& c : cases) {
    std::string trace;
    // Builds a bracketed trace so that a failing case shows its arguments, empty ones included.
    for (const auto& a : c.args) trace += "[" + a + "]";
    SCOPED_TRACE(trace);
    const StartupSwitches switches = ParseStartupSwitches(c.args);
    EXPECT_EQ(switches.idle, c.idle);
    EXPECT_EQ(switches.basic_keyboard, c.basic_keyboard);
  }
}

}  // namespace
}  // namespace zorv
