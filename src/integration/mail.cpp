#include "integration/mail.h"

#include <QProcess>

#include "platform/launcher.h"

namespace {
// xdg-mime answers from files; a hung helper must not hold the window.
constexpr int kQueryTimeoutMs = 3000;

QStringList MailArguments(const TMailMessage& message) {
  // Every text goes as the value of its option, so a recipient or subject
  // beginning with "-" is never read as an option of xdg-email.
  QStringList arguments{"--utf8"};
  if (!message.To.isEmpty()) arguments << "--to" << message.To;
  if (!message.Subject.isEmpty()) arguments << "--subject" << message.Subject;
  if (!message.Body.isEmpty()) arguments << "--body" << message.Body;
  for (const QString& file : message.Attachments) arguments << "--attach" << file;
  return arguments;
}
}  // namespace

QString DefaultMailHandler() { return DefaultHandlerOf(QStringLiteral("x-scheme-handler/mailto")); }

QString LinkMailSubject(const QString& title) {
  QString subject = title;
  subject.remove(u'"').remove(u'&').remove(u'\'');
  return subject;
}

QString DefaultHandlerOf(const QString& mimeType) {
  QProcess query;
  query.start("xdg-mime", {"query", "default", mimeType});
  if (!query.waitForFinished(kQueryTimeoutMs) || query.exitCode() != 0) {
    query.kill();
    return QString();
  }
  return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

TMailResult SendMail(const TMailMessage& message) {
  if (DefaultMailHandler().isEmpty()) return TMailResult::NoMailProgram;
  return StartProgram("xdg-email", MailArguments(message)) ? TMailResult::Started : TMailResult::CouldNotStart;
}
