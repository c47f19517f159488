#ifndef ZORV_CORE_RUNTIME_CONSOLE_H_
#define ZORV_CORE_RUNTIME_CONSOLE_H_

// The console of a program: the text screen, the ANSI interpreter that writes to it, and the sink
// that shows it. Every character written passes through the interpreter.

#include <memory>
#include <string_view>

#include "core/runtime/ansi_interpreter.h"
#include "core/runtime/console_sink.h"
#include "core/runtime/screen.h"

namespace zorv {

class Console {
 public:
  explicit Console(std::unique_ptr<ConsoleSink> sink);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void Write(std::string_view text);      // ConsoleWrite
  void WriteLine(std::string_view text);  // ConsoleWriteLine: the text, carriage return, line feed

  void SetOutputRows(int first, int last);
  // Cursor position, rows counted from the output band's first row.
  void GotoXY(int column, int row);
  int WhereX() const { return screen_.column(); }
  int WhereY() const { return screen_.row(); }

  // Colour 0-15, or 16-31 for 0-15 blinking; the background is kept.
  void SetTextColor(int color);
  void SetTextAttr(uint8_t attr);
  uint8_t TextAttr() const { return screen_.attr(); }

  void ClearScreen();  // the output band; cursor to its first row
  // Ends the program's output: the sink shows what is left.
  void Finish();

  const Screen& screen() const { return screen_; }
  ConsoleSink& sink() { return *sink_; }

 private:
  Screen screen_;
  AnsiInterpreter interpreter_;
  std::unique_ptr<ConsoleSink> sink_;
  bool finished_ = false;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_CONSOLE_H_
