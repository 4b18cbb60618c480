// The toolkit module's one exported function (backends/qt/ToolkitCall.h).
#include <cstring>
#include <string_view>

#include "backends/qt/ParadeConfigForm.h"
#include "backends/qt/RunSaver.h"
#include "backends/qt/SlideConfigForm.h"
#include "backends/qt/ToolkitCall.h"

namespace {

int RunProgram(const platform::qt::ToolkitCall& call) {
  if (call.deliverable == nullptr) return platform::qt::kToolkitRefused;
  const parade::CharacterProfile* profile = call.profile;
  platform::qt::ConfigDialogFactory makeConfigDialog;
  if (profile != nullptr) {
    // The factory holds only the pointer, so the profile must outlive every use of it.
    makeConfigDialog = [profile](shell::SystemServices& system, std::string_view appTitle) {
      return platform::qt::parade_config::MakeConfigForm(system, appTitle, *profile);
    };
  } else {
    makeConfigDialog = [](shell::SystemServices& system, std::string_view appTitle) {
      return platform::qt::slide_config::MakeConfigForm(system, appTitle);
    };
  }
  return platform::qt::RunSaver(call.argc, call.argv, *call.deliverable, makeConfigDialog);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int saver_toolkit_call(
    const platform::qt::ToolkitCall* call) {
  using platform::qt::ToolkitCall;
  // The size is compared before any other field is read: with a different layout, the version
  // pointer could not be relied on. The order of these tests therefore matters.
  if (call == nullptr || call->abi != sizeof(ToolkitCall) || call->version == nullptr ||
      std::strcmp(call->version, SAVER_VERSION) != 0) {
    return platform::qt::kToolkitRefused;
  }
  switch (call->what) {
    case ToolkitCall::What::RunProgram:
      return RunProgram(*call);
    case ToolkitCall::What::MessageBox:
      // Null strings are passed on as empty ones. The result is 0 when ShowMessage returns true
      // and 1 when it returns false.
      return platform::qt::ShowMessage(call->program ? call->program : "",
                                       call->caption ? call->caption : "",
                                       call->text ? call->text : "")
                 ? 0
                 : 1;
  }
  // Reached when the requested action matches neither case, since the switch has no default.
  return platform::qt::kToolkitRefused;
}
