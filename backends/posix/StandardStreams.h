// What a saver does first, before it opens anything: descriptors 0, 1 and 2
// that its starter left closed are opened on /dev/null, so that no file or
// socket opened later (the X connection, say) takes one of their numbers and
// receives what the program or a library writes to standard error; and a
// write to a pipe whose reader has gone fails with EPIPE instead of ending
// the saver by SIGPIPE (`saver /s 2>&1 | true`).
//
//   int main(int argc, char** argv) { platform::posix::GuardStandardStreams(); ... }
#pragma once

namespace platform::posix {

void GuardStandardStreams();

}  // namespace platform::posix
