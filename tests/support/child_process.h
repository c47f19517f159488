#ifndef ZORV_TESTS_SUPPORT_CHILD_PROCESS_H_
#define ZORV_TESTS_SUPPORT_CHILD_PROCESS_H_

// A child process that does one thing (opens a file, takes a lock), says that it is done, and
// then waits until the test lets it go. For what only another process can show.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zorv::testing {

class ChildProcess {
 public:
  // Runs setup in the child; the constructor returns once it has run.
  explicit ChildProcess(const std::function<void()>& setup) {
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(release_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      setup();
      char done = 1;
      (void)!::write(ready[1], &done, 1);
      char wait;
      (void)!::read(release_[0], &wait, 1);
      ::_exit(0);
    }
    char done;
    (void)!::read(ready[0], &done, 1);
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~ChildProcess() {
    if (pid_ > 0) {
      char go = 1;
      (void)!::write(release_[1], &go, 1);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(release_[0]);
    ::close(release_[1]);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int release_[2] = {-1, -1};
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_CHILD_PROCESS_H_
