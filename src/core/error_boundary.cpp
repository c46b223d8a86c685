#include "core/error_boundary.h"

#include <QtGlobal>
#include <exception>

#include "util/errors.h"

namespace {
std::function<void(const QString&)>& Reporter() {
  static std::function<void(const QString&)> reporter;
  return reporter;
}

void Report(const QString& message) {
  if (Reporter())
    Reporter()(message);
  else
    qWarning("Failed: %s", qUtf8Printable(message));
}
}  // namespace

void RunReportingErrors(const std::function<void()>& work) {
  if (!work) return;
  try {
    work();
  } catch (const EVarkelionError& error) {
    Report(error.Message());
  } catch (const std::exception& error) {
    Report(QString::fromUtf8(error.what()));
  } catch (...) {
    Report(QStringLiteral("unknown error"));
  }
}

void SetErrorReporter(std::function<void(const QString&)> reporter) { Reporter() = std::move(reporter); }
