// Shared by the dialog tests: a settings store file in a temporary folder,
// a store that fails where the file cannot be made to, finding a dialog's
// controls by their design names, and the answering of modal windows (which
// block the test until they close) from a timer.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "backends/qt/QtSystem.h"
#include "backends/regfile/FileRegistry.h"

namespace platform::qt::testing {

namespace fs = std::filesystem;

// The control of a dialog with the given design name ("TrackBar1"), as QTest
// finds it; a missing one ends the test program.
template <class W>
W& Child(const QWidget& dialog, const char* designName) {
  W* w = dialog.findChild<W*>(QString::fromLatin1(designName));
  if (!w) {
    std::fprintf(stderr, "no %s named %s\n", W::staticMetaObject.className(), designName);
    std::abort();
  }
  return *w;
}

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The real store file, except that once `failOpenAfterCreate` is set every
// key opened after a CreateKey call fails to open.
class FailingRegistry final : public platform::Registry {
 public:
  explicit FailingRegistry(fs::path file) : real_(std::move(file)) {}

  bool failOpenAfterCreate = false;

  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override {
    if (failOpenAfterCreate && created_) return nullptr;
    return real_.OpenKey(path, create);
  }
  bool CreateKey(std::string_view path) override {
    created_ = true;
    return real_.CreateKey(path);
  }
  std::string LastError() const override { return real_.LastError(); }

 private:
  platform::FileRegistry real_;
  bool created_ = false;
};

// A temporary settings store and the system services around it.
class DialogTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dialog-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "varnholt";
    file_ = dir_ / "registry.reg";
    auto store = std::make_unique<FailingRegistry>(file_);
    store_ = store.get();
    system_ = std::make_unique<QtSystem>(std::move(store));
  }
  void TearDown() override {
    // No window of one test may reach into the next.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) ADD_FAILURE() << "left open: " << w->metaObject()->className();
    }
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // The store's folder becomes a plain file: the store can be neither read
  // nor written, so no key can be opened or created.
  void BreakStore() {
    fs::remove_all(dir_);
    std::ofstream(dir_) << "not a folder";
  }
  // The lock beside the store cannot be opened: reads work, every write fails.
  void BlockWrites() {
    const fs::path lock = file_.string() + ".lock";
    fs::remove(lock);
    fs::create_directories(lock);
  }

  platform::FileRegistry Store() { return platform::FileRegistry(file_); }
  std::string StoreBytes() { return ReadBytes(fs::is_directory(dir_) ? file_ : dir_); }

 protected:
  fs::path root_, dir_, file_;
  FailingRegistry* store_ = nullptr;
  std::unique_ptr<QtSystem> system_;
};

// A dialog test over one form. `Adapter` names the form (`Adapter::Form`),
// makes it (`Adapter::Make(system)`) and gives its settings key (`Adapter::kKey`).
template <class Adapter>
class FormTest : public DialogTest {
 protected:
  using Form = typename Adapter::Form;

  // The form, shown and painted once.
  std::unique_ptr<Form> Open() {
    std::unique_ptr<Form> form = Adapter::Make(*system_);
    EXPECT_FALSE(form->ClosedAtCreation());
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    return form;
  }

  // Stores values under the form's key before it is opened.
  void StoreValues(const std::function<void(platform::RegistryKey&)>& write) {
    platform::FileRegistry store = Store();
    auto key = store.OpenKey(Adapter::kKey, true);
    ASSERT_TRUE(key);
    write(*key);
  }
};

// Answers the next modal window of type T: once it is shown (as the active
// modal widget), `answer` runs on it, and must close it. Start it before the
// action that opens the window; the window's own event loop runs the timer.
template <class T>
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(T&)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // dynamic_cast: the dialogs under test carry no Q_OBJECT.
      QPointer<T> modal = dynamic_cast<T*>(QApplication::activeModalWidget());
      if (!modal || !modal->isVisible()) return;
      timer_.stop();
      ++answered_;
      answer_(*modal);
    });
    timer_.start();
  }
  ~ModalAnswer() { timer_.stop(); }

  int Answered() const { return answered_; }
  // Waits for the next window of type T as well.
  void Again() { timer_.start(); }

 private:
  static constexpr int kPollMs = 10;
  std::function<void(T&)> answer_;
  QTimer timer_;
  int answered_ = 0;
};

}  // namespace platform::qt::testing
