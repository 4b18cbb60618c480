// saver-capture: runs a deliverable's content offscreen; see Capture.h and
// `saver-capture --help`.
#include <iostream>
#include <string>
#include <vector>

#include "tools/capture/Capture.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return capture::Main(args, std::cout, std::cerr);
}
