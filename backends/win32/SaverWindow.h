// The saver window on Win32: a black, borderless, top-most popup over the
// virtual screen (every monitor, each with a scene of its own), or a
// WS_CHILD of the preview parent. Under Wine, full screen is one such popup
// per monitor, each showing its part of the frame: Wine asks the X window
// manager to make a window that covers a monitor full screen, and a window
// manager fits a full-screen window to one monitor. It forwards its
// messages to the shell's ViewForm and presents the content's frames straight
// from the back buffer (a top-down 32-bit DIB), only the rectangles that
// changed.
//
//   SaverWindow window(system, host, deliverable);
//   if (window.Start()) RunMessageLoop();
#pragma once

#include <memory>
#include <vector>

#include "backends/win32/WinApi.h"
#include "shell/EntryPoint.h"
#include "shell/ParentWatch.h"
#include "shell/ViewForm.h"

namespace win32 {

class SaverWindow final : public shell::ViewWindow {
 public:
  // options: the run's options; on Windows always the plain show (the pixel
  // scale comes from the stored "Scale").
  SaverWindow(shell::SystemServices& system, const shell::PreviewHost& host,
              const shell::Deliverable& deliverable, const shell::HostOptions& options = {});
  ~SaverWindow() override;
  SaverWindow(const SaverWindow&) = delete;
  SaverWindow& operator=(const SaverWindow&) = delete;

  // Creates the window, runs FormCreate and shows it; false when it could not
  // be created (a preview's parent is no window).
  bool Start();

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

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // One window and the part of the frame it shows: the frame's point
  // (x, y) lies at the window's client 0, 0.
  struct Pane {
    HWND window;
    int x;
    int y;
  };
  // Covers x, y, width, height of the screen with one pane per monitor.
  void PlacePanes(int x, int y, int width, int height);
  const Pane* PaneOf(HWND window) const;
  void Paint(const Pane& pane);
  // Copies the rectangle r of the frame to the pane, at r less the pane's place.
  void CopyFrame(HDC dc, const gfx::Rect& r, const Pane& pane);
  void Close();

  shell::SystemServices& system_;
  const shell::PreviewHost& host_;
  std::unique_ptr<shell::ViewForm> form_;
  std::unique_ptr<shell::WatchedWindow> parentProbe_;
  std::unique_ptr<shell::ParentWatch> parentWatch_;
  HWND window_ = nullptr;
  // Full screen: the hidden window that owns the saver window, which keeps
  // it off the task bar while it stays an ordinary window that can take the
  // keyboard focus.
  HWND owner_ = nullptr;
  // Every window that shows the frame: window_ first, at 0, 0, unless the
  // screen is split into one pane per monitor (full screen under Wine).
  std::vector<Pane> panes_;
  // The last frame presented, which every repaint shows (the content keeps
  // it alive); null before the first.
  const gfx::Bitmap* frame_ = nullptr;
  bool cursorHidden_ = false;
  bool shown_ = false;
  bool closed_ = false;
};

// Runs the thread's message loop until the saver window has closed.
void RunMessageLoop();

}  // namespace win32
