/*
 * Writing sends every character through the ANSI interpreter onto the screen and then flushes the
 * sink, so it shows the change. Cursor moves and clears go straight to the screen, and they flush
 * as well.
 */
#include "core/runtime/console.h"

namespace zorv {

Console::Console(std::unique_ptr<ConsoleSink> sink)
    : interpreter_(screen_), sink_(std::move(sink)) {
  sink_->Attach(screen_);
  screen_.set_observer(sink_.get());
}

void Console::Write(std::string_view text) {
  for (char c : text) interpreter_.Feed(static_cast<uint8_t>(c));
  sink_->Flush();
}

void Console::WriteLine(std::string_view text) {
  for (char c : text) interpreter_.Feed(static_cast<uint8_t>(c));
  interpreter_.Feed('\r');
  interpreter_.Feed('\n');
  sink_->Flush();
}

void Console::SetOutputRows(int first, int last) {
  screen_.SetOutputRows(first, last);
  sink_->Flush();
}

void Console::GotoXY(int column, int row) {
  screen_.MoveTo(column, row);
  sink_->Flush();
}

void Console::SetTextColor(int color) {
  // Keeps only the background bits of the old attribute: colour 20 gives blink plus foreground 4.
  const uint8_t blink = color >= 16 ? 0x80 : 0;
  SetTextAttr(static_cast<uint8_t>((screen_.attr() & 0x70) | blink | (color & 0x0F)));
}

void Console::SetTextAttr(uint8_t attr) { screen_.set_attr(attr); }

void Console::ClearScreen() {
  screen_.ClearBand();
  sink_->Flush();
}

void Console::Finish() {
  // The sink's Finish runs only once, however often Finish is called.
  if (finished_) return;
  finished_ = true;
  sink_->Finish();
}

}  // namespace zorv
