#ifndef ZORV_CORE_RUNTIME_EXIT_HOOKS_H_
#define ZORV_CORE_RUNTIME_EXIT_HOOKS_H_

#include <functional>
#include <vector>

namespace zorv {

// What must happen at every stop, normal or not: the log's footer, the terminal's mode, the
// open-files limit. Hooks run once, in the reverse order of their installation.
class ExitHooks {
 public:
  ExitHooks() = default;
  ExitHooks(const ExitHooks&) = delete;
  ExitHooks& operator=(const ExitHooks&) = delete;
  ~ExitHooks() { RunAll(); }

  void Add(std::function<void()> hook) { hooks_.push_back(std::move(hook)); }
  void RunAll() {
    while (!hooks_.empty()) {
      auto hook = std::move(hooks_.back());
      hooks_.pop_back();
      hook();
    }
  }

 private:
  std::vector<std::function<void()>> hooks_;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_EXIT_HOOKS_H_
