/*
 * Finds, loads and calls the toolkit module on demand. CallToolkit gets the entry point from
 * LoadEntry, stamps the call with this build's structure size and version, and hands it over.
 * LoadEntry searches on its first call and keeps the outcome, entry or failure text, for the life
 * of the process.
 */
#include "backends/x11/ToolkitModule.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <vector>

namespace platform::x11 {

namespace {

// The folder the running program lies in, links resolved.
std::string ProgramFolder() {
  std::vector<char> path(PATH_MAX + 1);
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return {};
  std::string exe(path.data(), std::size_t(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// Once a search has ended, either entry or failure is set, so later calls skip the disk: a module
// installed after a failed try is noticed only by a new process.
platform::qt::ToolkitEntry LoadEntry(std::string& why) {
  static platform::qt::ToolkitEntry entry = nullptr;
  static std::string failure;
  if (entry != nullptr || !failure.empty()) {
    why = failure;
    return entry;
  }
  const std::string folder = ProgramFolder();
  if (folder.empty()) {
    failure = "cannot tell where the program lies";
  } else {
    // The installed place is relative to the program's folder, unless the
    // build was told an absolute folder for either.
    const std::string installed = SAVER_TOOLKIT_MODULE_INSTALLED[0] == '/'
                                      ? std::string(SAVER_TOOLKIT_MODULE_INSTALLED)
                                      : folder + "/" SAVER_TOOLKIT_MODULE_INSTALLED;
    for (const std::string& place : {folder + "/" SAVER_TOOLKIT_MODULE, installed}) {
      // Only a missing file moves the search on. The first file that exists decides, even if it
      // fails to load, so its error is not hidden by a later place.
      if (::access(place.c_str(), F_OK) != 0) continue;
      // RTLD_NOW makes unresolved symbols fail here, with a text to report, rather than in the
      // middle of a call.
      void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (module == nullptr) {
        const char* error = ::dlerror();
        failure = error ? error : ("cannot load " + place);
        break;
      }
      entry = reinterpret_cast<platform::qt::ToolkitEntry>(
          ::dlsym(module, platform::qt::kToolkitEntryName));
      if (entry == nullptr) failure = place + " is no toolkit module of the savers";
      break;
    }
    if (entry == nullptr && failure.empty()) {
      failure = "the toolkit module " SAVER_TOOLKIT_MODULE_INSTALLED " is not installed";
    }
  }
  // Empty after a successful load, so this also clears whatever the caller had in why.
  why = failure;
  return entry;
}

}  // namespace

int CallToolkit(platform::qt::ToolkitCall& call, std::string& why) {
  const platform::qt::ToolkitEntry entry = LoadEntry(why);
  if (entry == nullptr) return platform::qt::kToolkitRefused;
  call.abi = sizeof(platform::qt::ToolkitCall);
  call.version = SAVER_VERSION;
  const int code = entry(&call);
  if (code == platform::qt::kToolkitRefused) why = "the toolkit module is of another version";
  return code;
}

}  // namespace platform::x11
