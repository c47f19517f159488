/*
 * Asks the operator for the course limit. The explanation goes out line by line through the
 * Reporter, and then the prompt is drawn straight on the reporter's console at a fixed spot. The
 * typed line is read through the Keyboard and turned into a limit of 1 to 255.
 */
#include "core/nav/course_length_prompt.h"

#include <string>

#include "core/nav/nav_files.h"
#include "core/runtime/ansi.h"
#include "core/runtime/keyboard.h"
#include "core/runtime/reporter.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

constexpr int kPromptRow = 17;

void ExplainCourseLength(Reporter& out) {
  const std::string& g = AnsiGreen();
  const std::string& lg = AnsiLightGreen();
  out.ConsoleLine("");
  out.ConsoleLine(g + "Enter the value you used for the " + lg + "Maximum Course Length" + g +
                  " when you generated");
  out.ConsoleLine(g + "the universe with " + lg + "BIGBANG.EXE" + g + ".  The default used by " +
                  lg + "BIGBANG.EXE" + g + " is " + lg + "45" + g + " hops.");
  // "calcuated" is the text operators have always seen.
  out.ConsoleLine(g + "If you do not remember, just enter " + lg + "255" + g +
                  " and it will be calcuated with " + lg + "255");
  out.ConsoleLine(g + "as the maximum course length.");
  out.ConsoleLine("");
  out.ConsoleLine(AnsiYellow() + "NOTE:");
  out.ConsoleLine(g + "Setting this value larger than " + lg + "45 " + g + "will " +
                  AnsiLightRed() + "*EXPONENTIALLY* " + g + "increase warp ");
  out.ConsoleLine("calculation time...");
  out.ConsoleLine("");
}

}  // namespace

int32_t AskMaxCourseLength(Reporter& out, Keyboard& keyboard) {
  ExplainCourseLength(out);
  Console& console = out.console();
  console.GotoXY(1, kPromptRow);
  // Green for the label, then light green for what the operator types.
  console.SetTextColor(kGreen);
  console.Write("Maximum Course Length (ENTER = 255): ");
  console.SetTextColor(kLightGreen);
  const std::string typed = keyboard.ReadLine(console);
  // Any value TextToNumber gives outside 1 to 255 falls back to 255: "45" stays 45, while "0" and
  // "300" both become 255.
  return CourseLengthFromValue(TextToNumber(typed));
}

}  // namespace zorv
