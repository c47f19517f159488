#ifndef ZORV_CORE_RUNTIME_CONSOLE_SINK_H_
#define ZORV_CORE_RUNTIME_CONSOLE_SINK_H_

// Where the console's screen goes: a live mirror on a terminal, or plain text lines when the
// output is a file, a pipe or a test.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/screen.h"

namespace zorv {

class ConsoleSink : public ScreenObserver {
 public:
  void Attach(const Screen& screen) { screen_ = &screen; }
  virtual void Flush() {}   // after every console operation
  virtual void Finish() {}  // once, when the program ends

 protected:
  const Screen* screen_ = nullptr;
};

// Turns the screen's activity into the lines that were written, as a reader of a mail or a file
// wants them: no escape sequences, a line for every line end, long lines kept whole. Text put over
// an earlier line by moving the cursor up comes out as a line of its own.
class LineSink : public ConsoleSink {
 public:
  void OnGlyph(uint8_t ch, int column) override;
  void OnWrap() override { offset_ += Screen::kColumns; }
  void OnLineFeed() override { EmitLine(); }
  void OnRowJump() override;
  void OnClear() override;
  void OnClearToEndOfRow(int column) override;
  void Finish() override;

 protected:
  // One finished line in code page 437, trailing spaces removed.
  virtual void Emit(std::string_view line) = 0;

 private:
  void EmitLine();

  std::string line_;
  std::size_t offset_ = 0;
  bool pending_ = false;
};

// Plain UTF-8 lines on standard output.
class StdoutLineSink : public LineSink {
 public:
  void Flush() override;
  void Finish() override;

 protected:
  void Emit(std::string_view line) override;

 private:
  std::string buffer_;
};

// Keeps the lines in memory (code page 437), for tests and tools.
class MemorySink : public LineSink {
 public:
  const std::vector<std::string>& lines() const { return lines_; }
  // Every finished line, each followed by "\n".
  std::string Text() const;
  void Clear() { lines_.clear(); }

 protected:
  void Emit(std::string_view line) override { lines_.emplace_back(line); }

 private:
  std::vector<std::string> lines_;
};

// The sink for this process's standard output: a live colour mirror on a terminal that can take
// it (TERM set and not "dumb"; NO_COLOR drops the colours), plain lines otherwise.
std::unique_ptr<ConsoleSink> MakeStdoutSink();

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_CONSOLE_SINK_H_
