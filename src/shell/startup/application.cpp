#include "shell/startup/application.h"

#include "core/error_boundary.h"

bool TVarkelionApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    event->ignore();
    ReportException(std::current_exception());
    return false;
  }
}
