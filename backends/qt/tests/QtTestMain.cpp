// main() of the Qt tests: one application object for all of them, on the
// offscreen platform unless the environment names another.
#include <QApplication>

#include <gtest/gtest.h>

#include "backends/qt/DialogSupport.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  platform::qt::InstallDialogFontSubstitution();
  // The dialogs as written, whatever the locale of the machine running the
  // tests; the language tests switch to English and back.
  platform::qt::UseDialogLanguage(platform::qt::DialogLanguage::Japanese);
  return RUN_ALL_TESTS();
}
