// The saver window on X11, on the X protocol alone: an override-redirect
// window over every monitor that holds the keyboard and the pointer (full
// screen), a child of a foreign window (preview), or a child of a
// screen-saver host's window or of the root window (hosted), where it fills
// that window and follows its size. It forwards its events to the shell's
// ViewForm and presents the content's frames through an X11Presenter.
//
//   EventLoop loop;
//   SaverWindow window(x, loop, system, host, deliverable, options);
//   if (window.Start()) window.Run();     // until the window closes
#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <memory>

#include "backends/x11/Connection.h"
#include "backends/x11/EventLoop.h"
#include "backends/x11/X11Presenter.h"
#include "backends/x11/X11System.h"
#include "shell/EntryPoint.h"
#include "shell/FrameRateOverlay.h"
#include "shell/ParentWatch.h"
#include "shell/ScreenContent.h"
#include "shell/ViewForm.h"

namespace platform::x11 {

class SaverWindow final : public shell::ViewWindow {
 public:
  SaverWindow(Connection& x, EventLoop& loop, X11System& system, const shell::PreviewHost& host,
              const shell::Deliverable& deliverable, const shell::HostOptions& options = {});
  ~SaverWindow() override;
  SaverWindow(const SaverWindow&) = delete;
  SaverWindow& operator=(const SaverWindow&) = delete;

  // Makes and shows the window and runs FormCreate; false when a preview's
  // parent or the host's window is no window, or the screen's colours
  // cannot be drawn (`why` says so then).
  bool Start();
  // Handles events until the window has closed.
  void Run();
  bool Closed() const { return closed_; }
  // Whether the window ended because the X server went away.
  bool Lost() const { return lost_; }
  // Why Start failed, where a user must be told.
  const std::string& Why() const { return why_; }
  // The window drawn into in hosted mode (0 before Start, or when not hosted).
  std::uint32_t HostWindow() const { return hostWindow_; }
  // Events of other windows of the connection (the own window's frame) go
  // here.
  void OnOtherEvent(std::function<void(const xcb_generic_event_t&)> handler) {
    otherEvents_ = std::move(handler);
  }

  shell::ViewForm& Form() { return *form_; }

  // shell::ViewWindow
  std::uint32_t Handle() override { return window_; }
  void Place(int x, int y, int width, int height) override;
  void SetCursorHidden(bool hidden) override;
  void DisableInputMethod() override {}
  void HideTaskbarEntry() override {}
  void StartTimer(int interval_ms) override;
  void StopTimer() override;
  void RequestClose() override;
  void ProcessEvents(int wait_ms) override;
  void Present(const gfx::Bitmap& frame, const gfx::Region& changed) override;

 private:
  bool StartHosted();
  // Creates the window as a child of parent; false when the screen's colours
  // cannot be drawn.
  bool Create(xcb_window_t parent, bool overrideRedirect, std::uint32_t events);
  void Map();
  void WatchParent(std::unique_ptr<shell::WatchedWindow> watched);
  void GrabInput();
  // Full screen: covers the screen again, and lays the scenes out over its
  // monitors anew, when they are not what they were.
  void FollowScreen();
  void ApplyCursor();
  void Close();
  // Reads what the X connection holds; true when there was anything.
  bool ReadEvents(bool fromQueueOnly);
  void Handle(const xcb_generic_event_t& event);
  void Repaint();

  Connection& x_;
  EventLoop& loop_;
  X11System& system_;
  const shell::PreviewHost& host_;
  const shell::Deliverable& deliverable_;
  shell::HostOptions options_;
  shell::HostOptions::Target hostTarget_;
  std::uint32_t hostWindow_ = 0;
  xcb_window_t window_ = 0;
  std::unique_ptr<shell::ViewForm> form_;
  std::unique_ptr<X11Presenter> presenter_;
  EventLoop::TimerId timer1_;
  EventLoop::TimerId parentTimer_;
  EventLoop::TimerId grabTimer_;
  EventLoop::TimerId screenTimer_;
  shell::ScreenLayout layout_;  // full screen: what the scenes are laid out over
  std::unique_ptr<shell::WatchedWindow> watched_;
  std::unique_ptr<shell::ParentWatch> watch_;
  std::function<void(const xcb_generic_event_t&)> otherEvents_;
  // The last frame presented, which every repaint shows (the content keeps
  // it alive); null before the first.
  const gfx::Bitmap* frame_ = nullptr;
  // -fps: the frame rate over a copy of each frame; null without it.
  std::unique_ptr<shell::FrameRateOverlay> frameRate_;
  gfx::Region shownRegion_;
  std::vector<gfx::Rect> exposed_;  // what the server asked to repaint, not yet repainted
  std::string why_;
  bool fullScreen_ = false;
  bool cursorHidden_ = false;  // the window's own cursor shape
  bool grabbing_ = false;
  bool closeQueued_ = false;
  bool closed_ = false;
  bool lost_ = false;
  int grabAttempts_ = 0;
};

}  // namespace platform::x11
