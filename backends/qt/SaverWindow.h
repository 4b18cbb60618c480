// The saver window on Qt, where the X11 window (backends/x11) cannot serve: a
// Wayland session, or a Qt platform the user named (QT_QPA_PLATFORM). A
// frameless, top-most, black widget covering the primary screen; it forwards
// its events to the shell's ViewForm and presents the content's frames through
// Qt's painting.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "shell/EntryPoint.h"
#include "shell/FrameRateOverlay.h"
#include "shell/ParentWatch.h"
#include "shell/ViewForm.h"

namespace platform::qt {

class SaverWindow final : public QWidget, public shell::ViewWindow {
 public:
  SaverWindow(shell::SystemServices& system, const shell::PreviewHost& host,
              const shell::Deliverable& deliverable, const shell::HostOptions& options = {});
  ~SaverWindow() override;

  // Shows the window and runs FormCreate; false when a preview's parent or
  // the host's window is no window.
  bool Start();
  // The window drawn into in hosted mode (0 before Start, or when not hosted).
  std::uint32_t HostWindow() const { return hostWindow_; }

  shell::ViewForm& Form() { return *form_; }

  // shell::ViewWindow
  std::uint32_t Handle() override;
  void Place(int x, int y, int width, int height) override;
  void SetCursorHidden(bool hidden) override;
  void DisableInputMethod() override;
  void HideTaskbarEntry() override;
  void StartTimer(int interval_ms) override;
  void StopTimer() override;
  void RequestClose() override;
  void ProcessEvents(int wait_ms) override;
  void Present(const gfx::Bitmap& frame, const gfx::Region& changed) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The window shows no focus: QWidget's own handlers repaint the whole
  // window on every focus change, which here would only copy the frame again
  // (and hold back the first one on screen).
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Watches the window the saver lives in from now on.
  void WatchParent(std::unique_ptr<shell::WatchedWindow> watched);
  bool StartHosted();

  shell::SystemServices& system_;
  const shell::PreviewHost& host_;
  shell::HostOptions::Target hostTarget_;
  std::uint32_t hostWindow_ = 0;
  std::unique_ptr<shell::ViewForm> form_;
  QTimer timer1_;
  QTimer idleWait_;
  QTimer parentWatch_;
  std::unique_ptr<shell::WatchedWindow> watched_;
  std::unique_ptr<shell::ParentWatch> watch_;
  // The last frame presented, which every paint shows (the content keeps it
  // alive); null before the first.
  const gfx::Bitmap* frame_ = nullptr;
  // -fps: the frame rate over a copy of each frame; null without it.
  std::unique_ptr<shell::FrameRateOverlay> frameRate_;
  gfx::Region shownRegion_;
  bool closed_ = false;
  bool originKnown_ = true;  // false until the first movement where the cursor position is unknown
};

}  // namespace platform::qt
