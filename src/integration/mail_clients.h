#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The mail and news programs of the desktop, from their desktop files.
struct TMailClient {
  QString Id;             // desktop file ID
  QString Name;           // what the menu shows
  QStringList Arguments;  // the command that starts it, program first

  // The command as one line, for the menu's hint.
  QString CommandLine() const { return Arguments.join(u' '); }
};

inline constexpr char kMailType[] = "x-scheme-handler/mailto";
inline constexpr char kNewsType[] = "x-scheme-handler/news";

// Every offered application that handles the type, by name.
QList<TMailClient> ClientsFor(const QString& mimeType);
// The desktop's default program for the type; nullopt when there is none or
// its desktop file cannot be read.
std::optional<TMailClient> DefaultClientFor(const QString& mimeType);
// Starts the program (an argument vector, never a shell); false when it
// could not be started or has no command.
bool StartClient(const TMailClient& client);
