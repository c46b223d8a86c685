#pragma once

#include <QString>
#include <exception>
#include <functional>

// The one place a failure meets before it could reach the event loop: a
// command, a timer's tick, a delayed call, any event the application object
// delivers. An exception thrown by the work is handed to the reporter set
// here (the main window shows its message); without a reporter it is written
// to the warning log.
void RunReportingErrors(const std::function<void()>& work);
// A failure met elsewhere (a read at start that took its default), or caught
// elsewhere (an event that failed), goes to the same reporter.
void ReportError(const QString& message);
void ReportException(std::exception_ptr failure);
void SetErrorReporter(std::function<void(const QString& message)> reporter);
