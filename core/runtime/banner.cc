/*
 * Clears the console and writes the banner. First comes a divider line, then the title (with the
 * utility suffix when asked), the series line and the notice line, each centred to 79 columns,
 * then a second divider. After that come an optional line naming the detected multitasker and a
 * blank line. Every line goes out through ConsoleLine.
 */
#include "core/runtime/banner.h"

#include <string>

#include "core/runtime/ansi.h"
#include "core/runtime/multitasker.h"
#include "core/runtime/reporter.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {
// Equal to the length of DividerLine, so the centred lines sit under the rules.
constexpr int kBannerWidth = 79;
constexpr const char* kTitle = "ZOV ARUVUZADAZO  v2.0.";
constexpr const char* kUtilityTitle = "  INSTALLATION UTILITY";
constexpr const char* kSeriesLine =
    "Part of the DORUZEVED Series of TradeWars 2002 v2 add-ons modules.";
constexpr const char* kNoticeLine =
    "Linux edition, for sysops who run the game under a DOS emulator.";
}  // namespace

void ShowBanner(Reporter& out, bool with_utility_title, const Multitasker& multitasker,
                bool enable_time_slices) {
  out.console().ClearScreen();
  std::string title = kTitle;
  if (with_utility_title) title += kUtilityTitle;
  out.ConsoleLine(AnsiLightBlue() + DividerLine());
  out.ConsoleLine(AnsiLightGreen() + CenterText(title, kBannerWidth));
  out.ConsoleLine(AnsiGreen() + CenterText(kSeriesLine, kBannerWidth));
  out.ConsoleLine(AnsiGreen() + CenterText(kNoticeLine, kBannerWidth));
  out.ConsoleLine(AnsiLightBlue() + DividerLine());
  // Both conditions must hold: time slicing switched on and a multitasker of some kind detected.
  if (enable_time_slices && multitasker.kind != MultitaskerKind::kNone) {
    out.ConsoleLine(AnsiLightRed() + UpperText(multitasker.name) + AnsiRed() +
                    " DETECTED, TIME SLICING ENABLED...");
  }
  out.ConsoleLine("");
}

}  // namespace zorv
