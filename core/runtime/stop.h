#ifndef ZORV_CORE_RUNTIME_STOP_H_
#define ZORV_CORE_RUNTIME_STOP_H_

#include <exception>

namespace zorv {

// A stop ends the program at once with an exit code, after its report has been written. The
// library never calls exit(): it throws a Stop, which only a program's main catches; main then runs
// the exit hooks (the log gets its footer) and returns the code. Tests catch it to check the code.
class Stop : public std::exception {
 public:
  explicit Stop(int exit_code) : exit_code_(exit_code) {}
  int exit_code() const { return exit_code_; }
  const char* what() const noexcept override { return "program stop"; }

 private:
  int exit_code_;
};

[[noreturn]] inline void StopProgram(int exit_code) { throw Stop(exit_code); }

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_STOP_H_
