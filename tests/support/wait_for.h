#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

// How long a test waits for the engine or another process at most.
inline constexpr int kWaitTimeoutMs = 30000;

// Runs the event loop until the condition holds or the time is up; answers
// the condition.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kWaitTimeoutMs);

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(" | ").toStdString(); }
