#ifndef ZORV_TESTS_CONFIG_SCRIPTED_TERMINAL_H_
#define ZORV_TESTS_CONFIG_SCRIPTED_TERMINAL_H_

// A terminal for tests: the keys come from a list, and the screen shown before each key is kept.
// Once the list is used up every key is Escape, which leaves any screen, list or menu, so a test
// always ends.

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "config/terminal.h"

namespace zorv::config::testing {

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(std::vector<Key> keys = {}) : keys_(std::move(keys)) {}

  void Show(const CellScreen& screen) override { last_ = screen; }
  Key ReadKey() override {
    seen_.push_back(last_);
    if (next_ < keys_.size()) return keys_[next_++];
    if (++escapes_ > 100) throw std::runtime_error("the editor does not end on Escape");
    return kEscapeKey;
  }
  // Timed waits run out at once, without a key.
  std::optional<Key> ReadKey(std::chrono::milliseconds timeout) override {
    timed_.push_back({last_, timeout});
    return std::nullopt;
  }

  const CellScreen& last() const { return last_; }
  // The screen shown when key `index` (0 upwards) was read.
  const CellScreen& before_key(std::size_t index) const { return seen_.at(index); }
  std::size_t keys_read() const { return seen_.size(); }
  struct TimedShow {
    CellScreen screen;
    std::chrono::milliseconds time;
  };
  const std::vector<TimedShow>& timed() const { return timed_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
  int escapes_ = 0;
  CellScreen last_;
  std::vector<CellScreen> seen_;
  std::vector<TimedShow> timed_;
};

// The keys that type the text.
inline std::vector<Key> Typed(std::string_view text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(Key::Char(static_cast<unsigned char>(c)));
  return keys;
}

// Key lists joined in order.
inline std::vector<Key> Keys(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

inline std::vector<Key> Repeat(Key key, int times) { return std::vector<Key>(times, key); }

}  // namespace zorv::config::testing

#endif  // ZORV_TESTS_CONFIG_SCRIPTED_TERMINAL_H_
