#include "core/error_boundary.h"

#include <QtGlobal>
#include <exception>

#include "util/errors.h"

namespace {
std::function<void(const QString&)>& Reporter() {
  static std::function<void(const QString&)> reporter;
  return reporter;
}
}  // namespace

void ReportError(const QString& message) {
  if (Reporter())
    Reporter()(message);
  else
    qWarning("Failed: %s", qUtf8Printable(message));
}

void ReportException(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const EVarkelionError& error) {
    ReportError(error.Message());
  } catch (const std::exception& error) {
    ReportError(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportError(QStringLiteral("unknown error"));
  }
}

void RunReportingErrors(const std::function<void()>& work) {
  if (!work) return;
  try {
    work();
  } catch (...) {
    ReportException(std::current_exception());
  }
}

void SetErrorReporter(std::function<void(const QString&)> reporter) { Reporter() = std::move(reporter); }
