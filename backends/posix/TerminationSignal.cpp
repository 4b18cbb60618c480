/*
 * Turns SIGTERM, SIGINT and SIGHUP into a byte on a socket pair, so that the event loop sees them
 * as a readable descriptor and runs the close callback outside the handler. The handler also keeps
 * the signal's number, with which EndByTerminationSignal can later end the process by that same
 * signal. EndAtOnceWhileWaiting restores the default actions for as long as it lives.
 */
#include "backends/posix/TerminationSignal.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "backends/posix/EventLoop.h"

namespace platform::posix {

namespace {

// Outlives the TerminationSignal object, whose destructor does not reset it.
volatile sig_atomic_t terminatingSignal = 0;
volatile sig_atomic_t writeFd = -1;

constexpr std::array<int, 3> kTerminationSignals = {SIGTERM, SIGINT, SIGHUP};

void Note(int sig) {
  // write() may change errno under the code that was interrupted.
  const int saved = errno;
  // The first signal is kept; later ones still write a byte.
  if (terminatingSignal == 0) terminatingSignal = sig;
  [[maybe_unused]] const ssize_t n = ::write(writeFd, "t", 1);
  errno = saved;
}

}  // namespace

TerminationSignal::TerminationSignal() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) {
    fds_[0] = fds_[1] = -1;
    return;
  }
  // Set before the handlers go in, as Note writes to it.
  writeFd = fds_[0];
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : kTerminationSignals) ::sigaction(sig, &action, nullptr);
}

TerminationSignal::~TerminationSignal() {
  // The handlers go first, so that none runs with a closed descriptor.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  for (int sig : kTerminationSignals) ::sigaction(sig, &action, nullptr);
  writeFd = -1;
  if (fds_[0] >= 0) ::close(fds_[0]);
  if (fds_[1] >= 0) ::close(fds_[1]);
}

void TerminationSignal::Drain() {
  char drained[16];
  // The socket is non-blocking, so read() fails once it is empty and the loop ends.
  while (::read(fds_[1], drained, sizeof drained) > 0) {
  }
}

int TerminatingSignal() { return terminatingSignal; }

void EndByTerminationSignal() {
  if (const int sig = terminatingSignal) {
    // Death by a signal skips the flushing that exit() does.
    std::fflush(nullptr);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
  }
}

void TerminationSignal::CloseFrom(EventLoop& loop, std::function<void()> close) {
  if (Fd() < 0) return;
  // The callback holds this, so the object must outlive the loop's dispatching.
  loop.Watch(Fd(), [this, close = std::move(close)] {
    Drain();
    close();
  });
}

EndAtOnceWhileWaiting::EndAtOnceWhileWaiting() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
    ::sigaction(kTerminationSignals[i], &action, &saved_[i]);
  }
  // A signal noted before the switch to default actions ends the process here.
  EndByTerminationSignal();
}

EndAtOnceWhileWaiting::~EndAtOnceWhileWaiting() {
  for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
    ::sigaction(kTerminationSignals[i], &saved_[i], nullptr);
  }
}

}  // namespace platform::posix
