// Varkelion's entry point. Until the main window exists the browser role
// opens a plain window that says what the program is.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Varkelion");
  QLabel window("Varkelion — a tabbed web browser. The main window is being built.");
  window.setWindowTitle("Varkelion");
  window.setMargin(24);
  window.show();
  return app.exec();
}
