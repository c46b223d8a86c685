#pragma once

#include <QString>
#include <QStringList>

// A message handed to the desktop's mail program, which shows it for the
// person to finish and send.
struct TMailMessage {
  QString To;
  QString Subject;
  QString Body;
  QStringList Attachments;  // local files
};

enum class TMailResult {
  Started,
  NoMailProgram,  // the desktop has no program for mailto addresses
  CouldNotStart,  // xdg-email is missing or could not be run
};

// Hands the message to xdg-email (an argument vector, never a shell), after
// asking the desktop which program handles mailto addresses.
TMailResult SendMail(const TMailMessage& message);

// The desktop file ID of the desktop's handler of a MIME type
// ("x-scheme-handler/news"); empty when there is none or xdg-mime cannot tell.
QString DefaultHandlerOf(const QString& mimeType);

// The subject of a mail that sends a page's link: its title without double
// quotes, ampersands and apostrophes.
QString LinkMailSubject(const QString& title);

// The desktop file ID of the desktop's mailto handler ("thunderbird.desktop");
// empty when there is none or xdg-mime cannot tell.
QString DefaultMailHandler();
