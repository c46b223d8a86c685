#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The desktop's installed applications, as described by their XDG desktop
// entry files (".desktop").

// The keys of a desktop entry's main group that the program uses.
struct TDesktopEntry {
  QString Type;
  QString Name;
  QString Exec;
  QString TryExec;
  QStringList MimeTypes;
  bool Hidden = false;
  bool NoDisplay = false;

  // An application the user may be offered: not hidden or deleted, with a
  // command, and with its TryExec program (when it names one) installed.
  bool IsOfferedApplication() const;
  bool Handles(const QString& mimeType) const;
};

// The "[Desktop Entry]" group of a desktop file's text, string escapes
// (\s \n \t \r \\) resolved. Nullopt when the text has no such group.
std::optional<TDesktopEntry> ParseDesktopEntry(const QByteArray& text);

// An installed desktop file and its desktop-file ID ("kde4/a.desktop" under
// an applications folder is "kde4-a.desktop").
struct TDesktopFile {
  QString Id;
  QString Path;
};

// Every desktop file of the applications folders ($XDG_DATA_HOME first, then
// each of $XDG_DATA_DIRS), one per ID: the earlier folder's file wins, so a
// user's own file (even a Hidden one) hides the system's.
QList<TDesktopFile> InstalledDesktopFiles();

// The argument vector (program first) that an Exec template gives for one
// local file: the template is split by the desktop-entry quoting rules, then
// %f %F %u %U become the path, %% a "%", and the other field codes are
// dropped; without a file code the path (when there is one) is appended. The path is always one
// argument whatever it contains. Empty when the template is malformed (an
// unclosed quote) or names no program.
QStringList DesktopExecArguments(const QString& exec, const QString& filePath);

// One argument written for an Exec line, so that DesktopExecArguments gives
// it back whole: "%" doubled, and in double quotes (with the characters the
// quoting rules reserve escaped) only when it holds a reserved character, as
// simpler readers of desktop files (xdg-open) take the first word as it is.
QString QuotedExecArgument(const QString& argument);
