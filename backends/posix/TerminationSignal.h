// How a saver on a POSIX system ends when its host stops it: SIGTERM (how
// every screen-saver host stops its saver), SIGINT and SIGHUP are caught, the
// handler only notes the signal and writes a byte to a descriptor that the
// event loop watches, and the window closes from there like any other. Once
// everything is cleaned up, the program ends by that signal, so that the host
// sees a saver killed by what it sent.
//
//   TerminationSignal termination;                       // handlers installed
//   termination.CloseFrom(loop, [&] { window.RequestClose(); });
//   ...
//   EndByTerminationSignal();                            // at the very end
#pragma once

#include <signal.h>

#include <array>
#include <functional>

namespace platform::posix {

class EventLoop;

class TerminationSignal {
 public:
  TerminationSignal();
  // Restores the default actions.
  ~TerminationSignal();
  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

  // Readable once a signal has come; -1 when no descriptor could be made.
  int Fd() const { return fds_[1]; }
  // Reads what the handler wrote.
  void Drain();
  // Has the loop call `close` whenever a signal has come (nothing when there
  // is no descriptor).
  void CloseFrom(EventLoop& loop, std::function<void()> close);

 private:
  int fds_[2] = {-1, -1};
};

// The signal that ended the saver window, 0 when none did.
int TerminatingSignal();

// Ends the process by the signal that ended the saver window, with its
// default action, after flushing the output; returns when none did.
void EndByTerminationSignal();

// While it lives, SIGTERM, SIGINT and SIGHUP end the process at once by
// their default actions: for a wait inside another library (a modal message
// box) that the event loop cannot interrupt, so that a host can still stop
// the saver. A signal that came before ends the process as it is made.
//
//   { EndAtOnceWhileWaiting waiting; ShowBox(); }      // the handlers are back
class EndAtOnceWhileWaiting {
 public:
  EndAtOnceWhileWaiting();
  ~EndAtOnceWhileWaiting();
  EndAtOnceWhileWaiting(const EndAtOnceWhileWaiting&) = delete;
  EndAtOnceWhileWaiting& operator=(const EndAtOnceWhileWaiting&) = delete;

 private:
  std::array<struct sigaction, 3> saved_{};  // SIGTERM, SIGINT, SIGHUP as they were
};

}  // namespace platform::posix
