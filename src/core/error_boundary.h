#pragma once

#include <QString>
#include <functional>

// The one place a failure meets before it could reach the event loop: a
// command, a timer's tick, a delayed call. An exception thrown by the work is
// handed to the reporter set here (the main window shows its message);
// without a reporter it is written to the warning log.
void RunReportingErrors(const std::function<void()>& work);
void SetErrorReporter(std::function<void(const QString& message)> reporter);
