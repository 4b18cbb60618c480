// The floor under a Qt saver's first frame: a full-screen Qt Widgets window
// that paints one colour and does nothing else. bench/cpu-vs-peers.sh runs it
// beside the savers, so that their time to the first frame can be read against
// what Qt's own start and the X server's first full-screen copy take.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {
class Window final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 90, 160)); }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                        Qt::Tool);
  window.setGeometry(QGuiApplication::primaryScreen()->geometry());
  window.show();
  return app.exec();
}
