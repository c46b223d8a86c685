// Varkelion's entry point: the program-wide services in the order the rest of
// the program relies on (the settings store, then the language file it
// names, then the page engine), then the browser. Until the main window
// exists the browser role opens a plain window that says what the program is.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"

namespace {
QSize UsableScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

void InstallServices() {
  SetScreenSizeProvider(UsableScreenSize);
  const QString languageFile = Options().GetStr(TStrOption::LanguageFile);
  InstallLanguage(std::make_unique<TStringLoader>(ChooseLanguageFile(LanguagesFolder(), languageFile)));
  InstallQtWebEngine();
}
}  // namespace

int main(int argc, char** argv) {
  PrepareQtWebEngine();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Varkelion");
  InstallServices();

  QLabel window("Varkelion — a tabbed web browser. The main window is being built.");
  window.setWindowTitle("Varkelion");
  window.setMargin(24);
  window.show();
  return app.exec();
}
